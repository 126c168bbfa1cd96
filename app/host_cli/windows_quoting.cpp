#include "windows_quoting.h"

#include <algorithm>

namespace proctyl {

QString windowsArgument(const QString& argument) {
    const bool plain = !argument.isEmpty() && std::none_of(argument.begin(), argument.end(), [](QChar c) {
        return c.isSpace() || c == u'"';
    });
    if (plain) return argument;

    QString quoted(u'"');
    int backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
        } else if (c == u'"') {
            quoted += QString(2 * backslashes + 1, u'\\');
            quoted += u'"';
            backslashes = 0;
        } else {
            quoted += QString(backslashes, u'\\');
            quoted += c;
            backslashes = 0;
        }
    }
    quoted += QString(2 * backslashes, u'\\');
    quoted += u'"';
    return quoted;
}

QString powerShellQuoted(const QString& text) {
    // PowerShell ends a single-quoted string at any of its five single-quote characters, the
    // typographic ones included; each is doubled, or a folder named like "Teacher’s Room" would
    // end the string early and the rest of the path would run as PowerShell code.
    QString quoted(u'\'');
    for (const QChar c : text) {
        quoted += c;
        if (c == u'\'' || c == QChar(0x2018) || c == QChar(0x2019) || c == QChar(0x201A) ||
            c == QChar(0x201B))
            quoted += c;
    }
    quoted += u'\'';
    return quoted;
}

// A cancelled administrator prompt leaves $p empty and would let the script end with "exit" of
// nothing, which is 0: the guard makes the cancel a failure, as its callers expect.
QString elevatedCommand(const QString& toolPath, const QStringList& arguments) {
    QStringList quoted;
    quoted.reserve(arguments.size());
    for (const QString& argument : arguments) quoted.append(powerShellQuoted(windowsArgument(argument)));
    return QStringLiteral("$p = Start-Process -FilePath ") + powerShellQuoted(toolPath) +
           QStringLiteral(" -ArgumentList ") + quoted.join(u',') +
           QStringLiteral(" -Verb RunAs -WindowStyle Hidden -Wait -PassThru; if ($null -eq $p) { exit 1 }; exit $p.ExitCode");
}

}  // namespace proctyl
