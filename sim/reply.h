#pragma once

#include <QByteArray>
#include <QString>

// What one run answers: the exit code and the bytes for stdout and stderr.
struct Reply {
    int exitCode = 0;
    QByteArray out;
    int outRepeat = 1;
    QByteArray err;
};

Reply success(const QByteArray& out = {});
Reply failure(int exitCode, const QString& message);

// Writes the reply and gives the exit code. With killAfterStdout the process is killed right
// after stdout has been written, as a tool killed mid-run would be.
int deliver(const Reply& reply, bool killAfterStdout);
