/*
 * Sets up a throwaway server folder and home for the simulated tool, then reads back what the tool
 * recorded. The constructor lays out the folders and has the tool reset itself; environment()
 * points child processes there, and the counters scan calls.jsonl. The QTemporaryDir deletes it
 * all with the object, so a SimServer must outlive the processes using it.
 */
#include "sim_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace bench {

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

}  // namespace

SimServer::SimServer(const QByteArray& settings) {
    // The folders come first because QFile does not create missing ones.
    QDir().mkpath(root());
    QDir().mkpath(folder_.filePath(QStringLiteral("home")));
    QDir().mkpath(folder_.filePath(QStringLiteral("runtime")));
    // XDG_RUNTIME_DIR is meant to be open to its owner alone.
    QFile::setPermissions(folder_.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    writeFile(folder_.filePath(QStringLiteral("home/.talvir-proctyl-lang")), "en");
    writeFile(root() + QStringLiteral("/sim.json"), settings);
    QProcess reset;
    reset.setProcessEnvironment(environment());
    // Runs after sim.json is written, so the tool finds its settings; waitForFinished blocks for
    // up to 30 s by default.
    reset.start(toolPath(),
                {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("reset")});
    reset.waitForFinished();
}

QString SimServer::toolPath() const {
    return QStringLiteral(BUNDLE_DIR "/server/bin/talvir-proctyl.exe");
}

QProcessEnvironment SimServer::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALVIR_SIM_ROOT"), root());
    environment.insert(QStringLiteral("HOME"), folder_.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       folder_.filePath(QStringLiteral("runtime")));
    return environment;
}

// Leaves XDG_RUNTIME_DIR as it was, unlike environment().
void SimServer::useInThisProcess() const {
    qputenv("TALVIR_SIM_ROOT", root().toUtf8());
    qputenv("HOME", folder_.filePath(QStringLiteral("home")).toUtf8());
}

void SimServer::writeScenario(const QByteArray& json) const {
    writeFile(root() + QStringLiteral("/scenario.json"), json);
}

int SimServer::statusReads() const {
    QFile file(root() + QStringLiteral("/calls.jsonl"));
    // No file yet counts as no reads.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int reads = 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.contains("\"status\""))
            ++reads;
    return reads;
}

int SimServer::updateRuns() const {
    QFile file(root() + QStringLiteral("/calls.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int runs = 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.contains("\"update\"]"))
            ++runs;
    return runs;
}

}  // namespace bench
