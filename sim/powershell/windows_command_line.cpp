/*
 * Splits the line in one pass. The outer loop skips blanks and yields one argument per round; the
 * inner loop counts each run of backslashes before adding it, since its meaning depends on whether
 * a quote follows.
 */
#include "windows_command_line.h"

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

}  // namespace

QStringList splitWindowsCommandLine(const QString& line) {
    QStringList args;
    const qsizetype n = line.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && isBlank(line[i])) {
            ++i;
        }
        if (i >= n) {
            return args;
        }
        QString arg;
        bool quoted = false;
        for (;;) {
            qsizetype backslashes = 0;
            while (i < n && line[i] == u'\\') {
                ++backslashes;
                ++i;
            }
            if (i < n && line[i] == u'"') {
                arg += QString(backslashes / 2, u'\\');
                // Three backslashes and a quote give one backslash and a literal quote; two give
                // one backslash, and the quote is then handled as a delimiter.
                if (backslashes % 2 == 1) {
                    arg += u'"';
                } else if (quoted && i + 1 < n && line[i + 1] == u'"') {
                    arg += u'"';
                    ++i;
                } else {
                    quoted = !quoted;
                }
                ++i;
                continue;
            }
            arg += QString(backslashes, u'\\');
            // The end of the line closes the argument even inside open quotes.
            if (i >= n || (!quoted && isBlank(line[i]))) {
                break;
            }
            arg += line[i++];
        }
        args.append(arg);
    }
}
