/*
 * Takes paths apart and joins them as text, by the separators of the given PathStyle and not those
 * of the running system. rootLength() marks the part that parentFolder() must keep, and the two
 * paths the program needs are built from that folder with joinPath().
 */
#include "cli_paths.h"

#include "app/platform/local_file.h"

namespace proctyl {

namespace {

bool isSeparator(QChar c, PathStyle style) {
    return c == u'/' || (style == PathStyle::Windows && c == u'\\');
}

QChar separatorOf(PathStyle style) {
    return style == PathStyle::Windows ? u'\\' : u'/';
}

// Length of the root that a parent folder never goes above: "C:\", "C:", "\\server\share\",
// "\" or "/".
qsizetype rootLength(const QString& path, PathStyle style) {
    if (style == PathStyle::Posix)
        return path.startsWith(u'/') ? 1 : 0;
    // "C:\logs" has a root of 3 characters, "C:logs" one of 2.
    if (path.size() >= 2 && path[1] == u':' && path[0].isLetter())
        return path.size() >= 3 && isSeparator(path[2], style) ? 3 : 2;
    // For "\\srv\data\logs" the first pass ends at 6, after "srv\", and the second at 11, after
    // "data\". A path that stops earlier, such as "\\srv", is all root.
    if (path.size() >= 2 && isSeparator(path[0], style) && isSeparator(path[1], style)) {
        // \\server\share\ : the root ends after the separator that follows the share name.
        qsizetype i = 2;
        for (int component = 0; component < 2 && i < path.size(); ++component) {
            while (i < path.size() && !isSeparator(path[i], style)) ++i;
            if (i < path.size())
                ++i;
        }
        return i;
    }
    return !path.isEmpty() && isSeparator(path[0], style) ? 1 : 0;
}

qsizetype withoutTrailingSeparators(const QString& path, qsizetype end, qsizetype root,
                                    PathStyle style) {
    while (end > root && isSeparator(path[end - 1], style)) --end;
    return end;
}

}  // namespace

QString parentFolder(const QString& path, PathStyle style) {
    const qsizetype root = rootLength(path, style);
    // "C:\a\b\" goes from 7 characters to 6 here, to 5 without the name "b", and to 4 without the
    // separator before it: "C:\a". For "C:\a" the root stops the cut at "C:\".
    qsizetype end = withoutTrailingSeparators(path, path.size(), root, style);
    while (end > root && !isSeparator(path[end - 1], style)) --end;
    // A bare file name such as "panel.exe", or an empty path, ends here.
    if (end == 0)
        return QStringLiteral(".");
    end = withoutTrailingSeparators(path, end, root, style);
    return path.left(end);
}

QString joinPath(const QString& folder, const QStringList& parts, PathStyle style) {
    QString result = folder == u"." ? QString() : folder;
    for (const QString& part : parts) {
        // A root such as "C:\" already ends with a separator and gets no second one.
        if (!result.isEmpty() && !isSeparator(result.back(), style))
            result += separatorOf(style);
        result += part;
    }
    return result;
}

QString cliPathFor(const QString& executablePath, PathStyle style) {
    return joinPath(
        parentFolder(executablePath, style),
        {QStringLiteral("server"), QStringLiteral("bin"), QStringLiteral("talvir-proctyl.exe")},
        style);
}

std::optional<QString> updateStatusPathFor(const QString& logDir, PathStyle style) {
    if (!isLocalAbsolutePath(logDir, style))
        return std::nullopt;
    return joinPath(parentFolder(logDir, style), {QStringLiteral("update-status.json")}, style);
}

}  // namespace proctyl
