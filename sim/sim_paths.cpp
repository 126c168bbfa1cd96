/*
 * Works out the server folder and the scenario path, each from an environment variable if set,
 * else from a default.
 */
#include "sim_paths.h"

#include <QCoreApplication>
#include <QDir>

SimPaths SimPaths::locate() {
    const QString fromEnv = qEnvironmentVariable("TALVIR_SIM_ROOT");
    if (!fromEnv.isEmpty()) {
        return SimPaths(QDir(fromEnv).absolutePath());
    }
    QDir binDir(QCoreApplication::applicationDirPath());
    // An executable in server/bin gives server.
    binDir.cdUp();
    return SimPaths(binDir.absolutePath());
}

QString SimPaths::file(const QString& name) const {
    return QDir(root_).filePath(name);
}

QString SimPaths::scenarioFile() const {
    const QString fromEnv = qEnvironmentVariable("TALVIR_SIM_SCENARIO");
    // The override is returned unchanged, not resolved against the root.
    return fromEnv.isEmpty() ? file(QStringLiteral("scenario.json")) : fromEnv;
}
