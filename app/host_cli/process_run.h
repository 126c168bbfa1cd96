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
// folder, and collects its whole output. Waits without blocking the UI thread and without any
// time limit of its own; a stop request kills the program. Throws CliStartError when the program
// cannot be started.
QCoro::Task<ProcessOutput> runProcess(QString program, QStringList arguments,
                                      std::stop_token stop = {});

}  // namespace proctyl
