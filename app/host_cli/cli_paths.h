#pragma once

#include <QString>
#include <QStringList>

namespace proctyl {

// Which rules a path follows: Windows (both separators, drive and share roots) or the native
// separator elsewhere. The functions are pure so both styles are tested on every platform.
enum class PathStyle { Windows, Posix };

PathStyle nativePathStyle();

// The path without its last component; "." when nothing is left of a relative path.
QString parentFolder(const QString& path, PathStyle style);
// `folder` followed by `parts`, each after one separator of the style; "." as folder adds nothing.
QString joinPath(const QString& folder, const QStringList& parts, PathStyle style);

// The host tool beside the control panel: server/bin/talvir-proctyl.exe below its folder.
QString cliPathFor(const QString& executablePath, PathStyle style);
// The progress file of an update: update-status.json in the parent folder of the log folder.
QString updateStatusPathFor(const QString& logDir, PathStyle style);

}  // namespace proctyl
