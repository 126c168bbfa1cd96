#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace faults {

// The simulated server of one case, in a temporary folder named by TALVIR_SIM_ROOT for as long
// as it lives, with the stand-in PowerShell first on PATH.
class SimFolder {
public:
    SimFolder();
    ~SimFolder();

    QString path(const QString& name) const { return folder_.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    // sim.json: no newer version on offer unless `settings` says otherwise.
    void writeSettings(const QByteArray& settings) const {
        write(QStringLiteral("sim.json"), settings);
    }
    void writeScenario(const QByteArray& scenario) const {
        write(QStringLiteral("scenario.json"), scenario);
    }

    // The recorded runs of `command` (the words after the language, e.g. "status --json"), as
    // lines of calls.jsonl.
    QStringList calls(const QString& command) const;
    // The recorded runs of any command told to speak `language`.
    QStringList callsIn(const QString& language) const;
    // Process ids of the recorded runs of `command` that are still alive.
    QList<qint64> runningTools(const QString& command) const;

private:
    QTemporaryDir folder_;
    QByteArray savedPath_;
};

// The processes this process has started and not yet waited for (zombies included).
QList<qint64> childProcesses();

}  // namespace faults
