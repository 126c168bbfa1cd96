#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The outcome of one run of a child process.
struct ToolRun {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
    qint64 pid = 0;

    QJsonObject json() const;  // stdout as a JSON object (empty when it is none)
    QString errText() const { return QString::fromUtf8(err); }
};

// Waits for a started process to end and collects what it wrote.
ToolRun finish(QProcess& process);

// A temporary server folder for the simulated tool, with fast timings in sim.json.
class SimRoot {
public:
    SimRoot();

    QString path(const QString& name = {}) const;
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    QJsonObject readObject(const QString& name) const;
    bool exists(const QString& name) const;
    // The lines of calls.jsonl, each decoded.
    QList<QJsonObject> calls() const;

    // The test's environment with TALVIR_SIM_ROOT set to this folder and nothing inherited
    // that changes how the tool answers.
    QProcessEnvironment environment() const;

    void start(QProcess& process, const QStringList& args) const;
    ToolRun run(const QStringList& args) const;
    ToolRun run(const QStringList& args, const QProcessEnvironment& env) const;
    // "--lang en status --json", decoded.
    QJsonObject status() const;

private:
    QTemporaryDir dir_;
};

inline const QString simExe = QStringLiteral(TALVIR_SIM_EXE);
inline const QString fakePowershellExe = QStringLiteral(FAKE_POWERSHELL_EXE);
inline const QString echoArgsExe = QStringLiteral(ECHO_ARGS_EXE);
