#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <stop_token>

namespace proctyl {

// The most one run may print on its standard output and standard error together. Real answers are
// a few KiB (a status with a 10 MB key of padding is still read); a tool that prints without end
// is stopped here instead of filling the panel's memory.
inline constexpr qsizetype maxRunOutputBytes = 16 * 1024 * 1024;

struct ProcessOutput {
    int exitCode = 0;
    bool crashed = false;  // ended by a signal or killed; exitCode is then -1
    QByteArray standardOutput;
    QByteArray standardError;
};

// Runs `program` directly (no shell) with `arguments`, inheriting the environment, in
// `workingFolder` (the panel's own when empty), and collects its whole output. The program is
// started, read and reaped on a thread of the host tool bridge's own, so its start does not hold
// the UI thread; the run is awaited on the UI thread without any time limit of its own. A stop
// request kills the program before it returns. Throws CliStartError when the program cannot be
// started, and CliOutputTooLargeError, once the program has been killed, when it printed more than
// maxRunOutputBytes.
QCoro::Task<ProcessOutput> runProcess(QString program, QStringList arguments,
                                      std::stop_token stop = {}, QString workingFolder = {});

}  // namespace proctyl
