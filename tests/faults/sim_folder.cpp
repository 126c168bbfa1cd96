#include "sim_folder.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace faults {

namespace {

// Whether `pid` is a running simulated tool (not an ended one, not a process that got its id
// later).
bool alive(qint64 pid) {
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!commandLine.open(QIODevice::ReadOnly) || !commandLine.readAll().contains("talvir-proctyl"))
        return false;
    // A tool ended but not yet waited for by the bridge is a zombie: not running.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // The name in brackets may itself hold spaces or brackets, so the last ')' marks its end: in
    // "12 (a) b) Z 1" the state is the Z two characters after it.
    const qsizetype close = text.lastIndexOf(')');
    return close > 0 && text.mid(close + 2, 1) != "Z";
}

}  // namespace

SimFolder::SimFolder() {
    qputenv("TALVIR_SIM_ROOT", folder_.path().toUtf8());
    writeSettings(R"({"latest": "1.4.2"})");
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", QByteArray(STAND_IN_BIN_DIR) + ':' + savedPath_);
}

SimFolder::~SimFolder() {
    qputenv("PATH", savedPath_);
    qunsetenv("TALVIR_SIM_ROOT");
}

// In one step, as the tool writes its own files: a run of the tool that meets a file truncated
// and half written (the panel reads the status every 5 s) reads something the test never wrote.
void SimFolder::write(const QString& name, const QByteArray& bytes) const {
    QSaveFile file(path(name));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
}

QStringList SimFolder::calls(const QString& command) const {
    QStringList lines;
    for (const QString& line : callsIn({})) {
        const QStringList args = QJsonDocument::fromJson(line.toUtf8())
                                     .object()
                                     .value(QStringLiteral("args"))
                                     .toVariant()
                                     .toStringList();
        // The first two words are dropped, the second being the language, and the rest must match
        // exactly: "update" does not count "update --check --json".
        if (args.mid(2).join(u' ') == command)
            lines << line;
    }
    return lines;
}

QStringList SimFolder::callsIn(const QString& language) const {
    QFile file(path(QStringLiteral("calls.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QStringList args = QJsonDocument::fromJson(line)
                                     .object()
                                     .value(QStringLiteral("args"))
                                     .toVariant()
                                     .toStringList();
        // An empty piece after a final newline, or a line that does not parse, gives no arguments
        // and is dropped.
        if (!args.isEmpty() && (language.isEmpty() || args.value(1) == language))
            lines << QString::fromUtf8(line);
    }
    return lines;
}

QList<qint64> SimFolder::runningTools(const QString& command) const {
    QList<qint64> pids;
    for (const QString& line : calls(command)) {
        const qint64 pid = QJsonDocument::fromJson(line.toUtf8())
                               .object()
                               .value(QStringLiteral("pid"))
                               .toInteger();
        if (pid > 0 && alive(pid))
            pids << pid;
    }
    return pids;
}

QList<qint64> childProcesses() {
    QList<qint64> children;
    const QByteArray self = QByteArray::number(qint64(::getpid()));
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        // Skips folders of /proc without a stat file, and a process gone since the listing.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // Fields after the name: state, then the parent's id.
        if (fields.size() > 1 && fields[1] == self)
            children << entry.toLongLong();
    }
    return children;
}

}  // namespace faults
