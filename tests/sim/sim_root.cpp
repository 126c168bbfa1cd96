/*
 * Gives a test a temporary folder, runs the simulated tool against it and gathers the results.
 * Input files go in through write(), a run gets the folder's path through its environment, and the
 * output comes back as a ToolRun or through the files the tool left behind. Runs end in finish(),
 * whether SimRoot or the test itself started the process.
 */
#include "sim_root.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

QJsonObject ToolRun::json() const {
    return QJsonDocument::fromJson(out).object();
}

ToolRun finish(QProcess& process) {
    ToolRun run;
    // QProcess reports 0 once the process has ended, so the pid is taken before the wait.
    run.pid = process.processId();
    // waitForFinished() also returns false for a process that is not running. The state check
    // keeps such a process from being reported as a timeout.
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(30000)) {
        qWarning() << "still running after 30 s:" << process.arguments();
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

SimRoot::SimRoot() {
    // A test that writes its own sim.json replaces these timings as a whole.
    write("sim.json", R"({"commandMs": 0, "updateStepMs": 1})");
}

QString SimRoot::path(const QString& name) const {
    return name.isEmpty() ? dir_.path() : QDir(dir_.path()).filePath(name);
}

void SimRoot::write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    // QVERIFY leaves only this function when it fails: the test is marked as failed, but its next
    // lines still run.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray SimRoot::read(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject SimRoot::readObject(const QString& name) const {
    return QJsonDocument::fromJson(read(name)).object();
}

bool SimRoot::exists(const QString& name) const {
    return QFile::exists(path(name));
}

QList<QJsonObject> SimRoot::calls() const {
    QList<QJsonObject> calls;
    const QList<QByteArray> lines = read("calls.jsonl").split('\n');
    // The newline after the last record leaves an empty piece at the end of the split, which is no
    // call.
    for (const QByteArray& line : lines) {
        if (!line.isEmpty()) {
            calls.append(QJsonDocument::fromJson(line).object());
        }
    }
    return calls;
}

QProcessEnvironment SimRoot::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A test that needs one of these variables sets it on the returned copy and passes that to
    // run().
    env.remove("TALVIR_SIM_ELEVATED");
    env.remove("TALVIR_SIM_SCENARIO");
    env.remove("TALVIR_FAKE_POWERSHELL_REFUSE");
    env.remove("TALVIR_FAKE_POWERSHELL_LOG");
    env.insert("TALVIR_SIM_ROOT", dir_.path());
    return env;
}

void SimRoot::start(QProcess& process, const QStringList& args) const {
    process.setProcessEnvironment(environment());
    process.start(simExe, args);
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
}

ToolRun SimRoot::run(const QStringList& args) const {
    return run(args, environment());
}

ToolRun SimRoot::run(const QStringList& args, const QProcessEnvironment& env) const {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(simExe, args);
    return finish(process);
}

QJsonObject SimRoot::status() const {
    return run({"--lang", "en", "status", "--json"}).json();
}
