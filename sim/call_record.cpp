/*
 * Logs each run as one compact JSON line, added to the end of the record file.
 */
#include "call_record.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

void appendCallRecord(const SimPaths& paths, const QStringList& args, bool elevated) {
    const QJsonObject call{
        {"args", QJsonArray::fromStringList(args)},
        {"elevated", elevated},
        {"pid", QCoreApplication::applicationPid()},
        {"cwd", QDir::toNativeSeparators(QDir::currentPath())},
    };
    // Append mode and a single unbuffered write keep lines of overlapping runs whole.
    QFile file(paths.callRecord());
    // Append mode creates a missing file but not its folder, and a failed open drops the record
    // without stopping the run.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        file.write(QJsonDocument(call).toJson(QJsonDocument::Compact) + '\n');
    }
}
