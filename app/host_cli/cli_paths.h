#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "app/platform/path_style.h"

namespace proctyl {

// The path without its last component; "." when nothing is left of a relative path.
QString parentFolder(const QString& path, PathStyle style);
// `folder` followed by `parts`, each after one separator of the style; "." as folder adds nothing.
QString joinPath(const QString& folder, const QStringList& parts, PathStyle style);

// The host tool beside the control panel: server/bin/talvir-proctyl.exe below its folder.
QString cliPathFor(const QString& executablePath, PathStyle style);
// The progress file of an update: update-status.json in the parent folder of the log folder. None
// when the log folder is not a local absolute path (isLocalAbsolutePath): without a log folder
// there is no progress file, never one in the current folder, on another machine or a device.
std::optional<QString> updateStatusPathFor(const QString& logDir, PathStyle style);

}  // namespace proctyl
