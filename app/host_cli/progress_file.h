#pragma once

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace proctyl {

// The most an update's progress file may hold: the tool writes a few dozen bytes. A larger one
// is no progress file, as a half-written one is not.
inline constexpr qsizetype maxProgressFileBytes = 64 * 1024;

// The object of the progress file at `path`; none when there is no regular file of at most
// maxProgressFileBytes there or it is not JSON in UTF-8 (missing or half written: the caller keeps
// waiting). JSON that is not an object throws JsonTypeError. Reads the file now: call it off the
// UI thread.
std::optional<QJsonObject> readProgressFile(const QString& path);

// The progress file for the server's log folder `logDir` (updateStatusPathFor), read off the UI
// thread; none at once when the log folder names no progress file.
QCoro::Task<std::optional<QJsonObject>> readProgressFileFor(QString logDir);

}  // namespace proctyl
