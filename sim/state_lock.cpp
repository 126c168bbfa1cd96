#include "state_lock.h"

#include "sim_error.h"

namespace {
// Every holder keeps the lock for a few file operations only; waiting longer means trouble.
constexpr int waitMs = 10000;
}  // namespace

StateLock::StateLock(const SimPaths& paths, Lang lang) : lock_(paths.lockFile()) {
    if (!lock_.tryLock(waitMs)) {
        throw SimError{exit_code::failed, text(lang, Text::StateBusy)};
    }
}
