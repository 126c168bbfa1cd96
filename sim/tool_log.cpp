/*
 * Appends one line per call to the tool log, with time, process id and arguments, and quietly
 * skips it when the file cannot be opened.
 */
#include "tool_log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

void appendToolLog(const SimPaths& paths, const QStringList& args, bool elevated) {
    QDir().mkpath(paths.logsDir());
    // The arguments go in last, so a %1 typed in one is not taken for a placeholder.
    const QString line = QStringLiteral("%1 [%2]%3 %4\n")
                             .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs))
                             .arg(QCoreApplication::applicationPid())
                             .arg(elevated ? QStringLiteral(" elevated") : QString())
                             .arg(args.join(u' '));
    QFile file(paths.toolLog());
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        file.write(line.toUtf8());
    }
}
