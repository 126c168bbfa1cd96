#pragma once

#include <QString>

// The simulated server's folder and the files in it.
class SimPaths {
public:
    // TALVIR_SIM_ROOT when set, else the parent of the executable's folder (server/).
    static SimPaths locate();

    explicit SimPaths(const QString& root) : root_(root) {}

    QString root() const { return root_; }
    QString file(const QString& name) const;
    QString stateFile() const { return file(QStringLiteral("state.json")); }
    QString lockFile() const { return file(QStringLiteral("state.lock")); }
    QString logsDir() const { return file(QStringLiteral("logs")); }
    QString toolLog() const { return file(QStringLiteral("logs/tool.log")); }
    QString progressFile() const { return file(QStringLiteral("update-status.json")); }
    QString settingsFile() const { return file(QStringLiteral("sim.json")); }
    QString callRecord() const { return file(QStringLiteral("calls.jsonl")); }
    QString scenarioProgress() const { return file(QStringLiteral("scenario-progress.json")); }
    // TALVIR_SIM_SCENARIO when set, else scenario.json in the root.
    QString scenarioFile() const;

private:
    QString root_;
};
