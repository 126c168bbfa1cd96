#pragma once

#include <string>
#include <variant>

#include "url_check.h"

namespace proctyl::url_opener {

// The Win32 path a file: address names: "C:\..." for a drive, "\\host\share\..." for a share; the
// query and fragment play no part. Or why it names no absolute path. Never ends in a backslash
// (but for a drive's root): a handler's command line quotes it as "%1", and a backslash before
// the closing quote would turn that quote into part of the path.
std::variant<std::wstring, std::string> FolderPath(const CheckedUrl& url);

}  // namespace proctyl::url_opener
