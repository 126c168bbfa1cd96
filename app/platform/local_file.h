#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "path_style.h"

namespace proctyl {

// Whether `path` names a place on this machine from its root: "/..." elsewhere; on Windows a
// drive path ("C:\..."), never a share on another machine ("\\server\..."), a device or a pipe
// ("\\.\...", "\\?\...") nor a path that depends on the current folder or drive ("logs", "\logs",
// "C:logs"). Files named by outside input are read only at such paths.
bool isLocalAbsolutePath(const QString& path, PathStyle style);

// The bytes of the small file at `path`, or none when it is not a local absolute path, cannot be
// opened, is anything but a regular file (a pipe, a device, a folder) or holds more than `limit`
// bytes. Opening never waits for a writer, and at most `limit` + 1 bytes are read.
std::optional<QByteArray> readSmallLocalFile(const QString& path, qsizetype limit);

// Replaces the content of the regular file at `path` with `bytes`, creating it when it is
// missing; anything else found there (a pipe, a device) is left alone, unopened for writing or
// unwritten. False when nothing was written.
bool writeSmallLocalFile(const QString& path, const QByteArray& bytes);

}  // namespace proctyl
