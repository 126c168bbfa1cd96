#include "local_file.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#endif

namespace proctyl {

namespace {

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

#ifndef Q_OS_WIN
// Whether what is at `name` now is a regular file or nothing at all; looked at before it is
// opened, so that a device is never opened (opening one can act on it).
bool regularFileOrNothing(const QByteArray& name, bool& exists) {
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        exists = false;
        return errno == ENOENT;
    }
    exists = true;
    return S_ISREG(info.st_mode);
}

bool isOpenRegularFile(int descriptor, qsizetype limit) {
    struct stat info {};
    return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= limit;
}
#endif

}  // namespace

bool isLocalAbsolutePath(const QString& path, PathStyle style) {
    if (path.contains(QChar(u'\0')))
        return false;
    if (style == PathStyle::Posix)
        return path.startsWith(u'/');
    return path.size() >= 3 && path[0].unicode() < 0x80 && path[0].isLetter() && path[1] == u':' &&
           isSeparator(path[2]);
}

#ifdef Q_OS_WIN

std::optional<QByteArray> readSmallLocalFile(const QString& path, qsizetype limit) {
    if (!isLocalAbsolutePath(path, PathStyle::Windows))
        return std::nullopt;
    // A link could lead to another machine; a file of ours is never one.
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymbolicLink() || info.size() > limit)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > limit)
        return std::nullopt;
    return bytes;
}

bool writeSmallLocalFile(const QString& path, const QByteArray& bytes) {
    if (!isLocalAbsolutePath(path, PathStyle::Windows))
        return false;
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || info.isSymbolicLink()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

#else

std::optional<QByteArray> readSmallLocalFile(const QString& path, qsizetype limit) {
    if (!isLocalAbsolutePath(path, PathStyle::Posix))
        return std::nullopt;
    const QByteArray name = QFile::encodeName(path);
    bool exists = false;
    if (!regularFileOrNothing(name, exists) || !exists)
        return std::nullopt;
    // Not waiting for a writer: what was a file a moment ago may be a pipe by now.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return std::nullopt;
    const auto closing = qScopeGuard([descriptor] { ::close(descriptor); });
    if (!isOpenRegularFile(descriptor, limit))
        return std::nullopt;
    // One byte more than allowed tells a file that grew since it was looked at.
    QByteArray bytes(limit + 1, Qt::Uninitialized);
    qsizetype read = 0;
    while (read < bytes.size()) {
        const ssize_t got = ::read(descriptor, bytes.data() + read, size_t(bytes.size() - read));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        read += got;
    }
    if (read > limit)
        return std::nullopt;
    bytes.truncate(read);
    return bytes;
}

bool writeSmallLocalFile(const QString& path, const QByteArray& bytes) {
    if (!isLocalAbsolutePath(path, PathStyle::Posix))
        return false;
    const QByteArray name = QFile::encodeName(path);
    bool exists = false;
    if (!regularFileOrNothing(name, exists))
        return false;
    const int descriptor =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor < 0)
        return false;
    const auto closing = qScopeGuard([descriptor] { ::close(descriptor); });
    if (!isOpenRegularFile(descriptor, std::numeric_limits<qsizetype>::max()) ||
        ::ftruncate(descriptor, 0) != 0)
        return false;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put =
            ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        written += put;
    }
    return true;
}

#endif

}  // namespace proctyl
