#include "reply.h"

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#endif

namespace {

// Ends the process the way a kill from outside would, with no exit code of its own.
[[noreturn]] void endAsKilled() {
#ifdef _WIN32
    // The code TerminateProcess gets from a kill by Qt, which reads it as a crash.
    constexpr UINT kKilledExitCode = 0xf291;
    TerminateProcess(GetCurrentProcess(), kKilledExitCode);
#else
    std::raise(SIGKILL);
#endif
    std::abort();
}

}  // namespace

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
        endAsKilled();
    }
    return reply.exitCode;
}
