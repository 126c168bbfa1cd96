/*
 * Builds the footer's rows as plain values from a status, a language and a path style. Each row is
 * complete when it is appended: its label and failure text are already in the language, and its
 * address is already formed. The log folder goes through folderUrl() first, because a native path
 * is not yet a valid address.
 */
#include "footer_links.h"

#include "app/branding/contacts.h"
#include "app/l10n/language_codes.h"

namespace proctyl {

QUrl folderUrl(const QString& folder, PathStyle style) {
    QString path = folder;
    if (style == PathStyle::Windows) {
        // Only for Windows paths: elsewhere a backslash is an ordinary character of a file name
        // and must stay.
        path.replace(u'\\', u'/');
        if (path.size() >= 2 && path[1] == u':')
            path.prepend(u'/');  // C:/x -> /C:/x
    }
    if (!path.endsWith(u'/'))
        path += u'/';
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    // Two leading slashes would be wrong in a path without a host. For //server/share/logs/ the
    // next slash is at 8, so the host is "server" and the path "/share/logs/"; a bare //server has
    // its closing slash from the step above and gets the path "/".
    if (path.startsWith(QStringLiteral("//"))) {
        // \\server\share\logs: the server is the host of the address.
        const qsizetype slash = path.indexOf(u'/', 2);
        url.setHost(path.mid(2, slash - 2));
        url.setPath(path.mid(slash));
    } else {
        // Setting the path by itself keeps a # or ? in a folder name as part of the path; parsed
        // from a whole address, it would begin a fragment or a query.
        url.setPath(path);
    }
    return url;
}

QList<FooterLink> footerLinksFor(const HostStatus& status, const HostL10n& l10n, PathStyle style) {
    QList<FooterLink> links;
    // Only `responding` decides: the server may answer while the service state lags behind.
    const QUrl guide = status.responding
                           ? QUrl(QStringLiteral("http://localhost:%1/huong-dan/").arg(status.port))
                           : QUrl(QStringLiteral("https://%1/huong-dan/")
                                      .arg(QLatin1String(contacts::productHost)));
    links.append({.name = QStringLiteral("footer-guide"),
                  .label = l10n.text("userGuide"),
                  .url = guide,
                  .language = {},
                  .failure = l10n.text("openGuideFailed").arg(guide.toString())});

    // The next language of the list, named in itself: with two, the other one.
    const Language& next =
        languages[nextLanguageIndex(static_cast<std::size_t>(&l10n.language() - languages.data()))];
    // The index above is a pointer difference, so l10n.language() must refer to an element of
    // `languages` itself, not to a copy. This row has a language code and no address, which is how
    // it differs from the others.
    links.append({.name = QStringLiteral("host-language"),
                  .label = toQString(next.name),
                  .url = {},
                  .language = toQString(next.code),
                  .failure = {}});

    const QUrl maker(QStringLiteral("https://%1").arg(QLatin1String(contacts::makerHost)));
    links.append({.name = QStringLiteral("footer-maker"),
                  .label = QString::fromLatin1(contacts::makerHost),
                  .url = maker,
                  .language = {},
                  .failure = l10n.text("openWebPageFailed").arg(maker.toString())});
    const QString support = QString::fromLatin1(contacts::supportEmail);
    links.append({.name = QStringLiteral("footer-support"),
                  .label = support,
                  .url = QUrl(QStringLiteral("mailto:%1").arg(support)),
                  .language = {},
                  .failure = l10n.text("openMailFailed").arg(support)});
    // With no log folder the list ends at the support address, with four rows instead of five.
    if (!status.logDir.isEmpty())
        links.append({.name = QStringLiteral("footer-logs"),
                      .label = l10n.text("openLogFolder"),
                      .url = folderUrl(status.logDir, style),
                      .language = {},
                      // The folder as the tool names it, to find by hand.
                      .failure = l10n.text("openLogFolderFailed").arg(status.logDir)});
    return links;
}

}  // namespace proctyl
