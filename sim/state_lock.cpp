#include "state_lock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include "sim_error.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {
// Every holder keeps the lock for a few file operations only; waiting longer means trouble.
constexpr int waitMs = 10000;
// Overlapping runs should not queue for long behind each other.
constexpr int retryMs = 5;

[[noreturn]] void busy(Lang lang) {
    throw SimError{exit_code::failed, text(lang, Text::StateBusy)};
}

[[noreturn]] void unopened(Lang lang, const QString& path) {
    throw SimError{exit_code::failed, text(lang, Text::WriteFailed).arg(path)};
}
}  // namespace

#ifdef _WIN32

StateLock::StateLock(const SimPaths& paths, Lang lang) {
    const std::wstring path = QDir::toNativeSeparators(paths.lockFile()).toStdWString();
    // Shared for every access, so a holder never keeps another run from opening the file.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        unopened(lang, paths.lockFile());
    handle_ = file;
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        OVERLAPPED at{};  // the first byte; a range past the end of the file can be locked
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
            return;
        if (GetLastError() != ERROR_LOCK_VIOLATION || deadline.hasExpired()) {
            CloseHandle(file);
            handle_ = nullptr;
            busy(lang);
        }
        QThread::msleep(retryMs);
    }
}

StateLock::~StateLock() {
    // Closing the handle gives the lock up.
    if (handle_)
        CloseHandle(static_cast<HANDLE>(handle_));
}

#else

StateLock::StateLock(const SimPaths& paths, Lang lang) {
    const QByteArray path = QFile::encodeName(paths.lockFile());
    int fd = -1;
    do {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        unopened(lang, paths.lockFile());
    fd_ = fd;
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return;
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
            ::close(fd);
            fd_ = -1;
            busy(lang);
        }
        QThread::msleep(retryMs);
    }
}

StateLock::~StateLock() {
    // Closing the file gives the lock up.
    if (fd_ >= 0)
        ::close(fd_);
}

#endif
