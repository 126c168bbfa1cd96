#include "windows_quoting.h"

#include "windows_argument_core.h"

namespace proctyl {

QString windowsArgument(const QString& argument) {
    const std::u16string quoted = quoteWindowsArgument(argument.toStdU16String());
    // Not QString::fromStdU16String: it reads a leading U+FEFF or U+FFFE as a byte order mark and
    // would drop or swap it, and an argument may start with either.
    return QString(reinterpret_cast<const QChar*>(quoted.data()),
                   static_cast<qsizetype>(quoted.size()));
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
    for (const QString& argument : arguments)
        quoted.append(powerShellQuoted(windowsArgument(argument)));
    return QStringLiteral("$p = Start-Process -FilePath ") + powerShellQuoted(toolPath) +
           QStringLiteral(" -ArgumentList ") + quoted.join(u',') +
           QStringLiteral(
               " -Verb RunAs -WindowStyle Hidden -Wait -PassThru; if ($null -eq $p) { exit 1 }; "
               "exit $p.ExitCode");
}

}  // namespace proctyl
