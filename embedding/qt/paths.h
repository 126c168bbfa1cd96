#pragma once

#include <QString>

namespace proctyl::embedding {

// Folder of the running executable (platform-specific).
QString executableFolder();

// A path of the start-up record: absolute paths stay, relative ones are taken from `base`.
// NULL gives an empty string.
QString resolvePath(const wchar_t* path, const QString& base);

}  // namespace proctyl::embedding
