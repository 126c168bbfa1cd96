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
    QString escaped = text;
    escaped.replace(u'\'', QStringLiteral("''"));
    return u'\'' + escaped + u'\'';
}

QString elevatedCommand(const QString& toolPath, const QStringList& arguments) {
    QStringList quoted;
    quoted.reserve(arguments.size());
    for (const QString& argument : arguments) quoted.append(powerShellQuoted(windowsArgument(argument)));
    return QStringLiteral("$p = Start-Process -FilePath ") + powerShellQuoted(toolPath) +
           QStringLiteral(" -ArgumentList ") + quoted.join(u',') +
           QStringLiteral(" -Verb RunAs -WindowStyle Hidden -Wait -PassThru; exit $p.ExitCode");
}

}  // namespace proctyl
