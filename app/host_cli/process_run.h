#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <stop_token>

namespace proctyl {

struct ProcessOutput {
    int exitCode = 0;
    bool crashed = false;  // ended by a signal or killed; exitCode is then -1
    QByteArray standardOutput;
    QByteArray standardError;
};

// Runs `program` directly (no shell) with `arguments`, inheriting the environment and the working
// folder, and collects its whole output. The program is started, read and reaped on a thread of
// the host tool bridge's own, so its start does not hold the UI thread; the run is awaited on the
// UI thread without any time limit of its own. A stop request kills the program before it
// returns. Throws CliStartError when the program cannot be started.
QCoro::Task<ProcessOutput> runProcess(QString program, QStringList arguments,
                                      std::stop_token stop = {});

}  // namespace proctyl
