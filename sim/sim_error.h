#pragma once

#include <QString>

// A run that cannot go on (bad arguments, a damaged file, a busy lock). main() turns it into the
// worded message on stderr and the exit code.
struct SimError {
    int exitCode;
    QString message;
};

// Exit codes of the tool's contract and of its own usage errors.
namespace exit_code {
constexpr int ok = 0;
constexpr int failed = 1;
constexpr int usage = 2;
constexpr int examOpen = 75;
constexpr int needsAdmin = 77;
}  // namespace exit_code
