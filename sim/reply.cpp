#include "reply.h"

#include <csignal>
#include <cstdio>

Reply success(const QByteArray& out) {
    Reply reply;
    reply.out = out;
    return reply;
}

Reply failure(int exitCode, const QString& message) {
    Reply reply;
    reply.exitCode = exitCode;
    reply.err = message.toUtf8() + '\n';
    return reply;
}

int deliver(const Reply& reply, bool killAfterStdout) {
    std::fwrite(reply.err.constData(), 1, reply.err.size(), stderr);
    std::fflush(stderr);
    for (int i = 0; i < reply.outRepeat; ++i) {
        std::fwrite(reply.out.constData(), 1, reply.out.size(), stdout);
    }
    std::fflush(stdout);
    if (killAfterStdout) {
        std::raise(SIGKILL);
    }
    return reply.exitCode;
}
