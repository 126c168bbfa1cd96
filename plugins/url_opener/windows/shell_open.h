#pragma once

#include <optional>
#include <string>

namespace proctyl::url_opener {

// Has the shell open `target` (an address or an absolute path) with its "open" verb, as the file
// to open and never as parameters, without dialogs of its own. Nothing once the handler has
// been started; otherwise the system's reason.
std::optional<std::string> ShellOpen(const std::wstring& target);

// Nothing when `path` is an existing folder; otherwise why it cannot be opened. Only folders
// are opened: the shell would start a program given by its path, or open a document with it.
std::optional<std::string> CheckFolder(const std::wstring& path);

}  // namespace proctyl::url_opener
