#include "state_lock.h"

#include <QDeadlineTimer>
#include <QThread>

#include "sim_error.h"

namespace {
// Every holder keeps the lock for a few file operations only; waiting longer means trouble.
constexpr int waitMs = 10000;
// QLockFile's own wait doubles its pause from 100 ms; overlapping runs should not queue that long.
constexpr int retryMs = 5;
}  // namespace

StateLock::StateLock(const SimPaths& paths, Lang lang) : lock_(paths.lockFile()) {
    const QDeadlineTimer deadline(waitMs);
    while (!lock_.tryLock(0)) {
        if (lock_.error() != QLockFile::LockFailedError || deadline.hasExpired()) {
            throw SimError{exit_code::failed, text(lang, Text::StateBusy)};
        }
        QThread::msleep(retryMs);
    }
}
