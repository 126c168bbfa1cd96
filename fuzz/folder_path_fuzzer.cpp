// The Win32 path the URL opener's Windows side opens for a file: address (FolderPath, after
// CheckUrl), given any bytes as the address. What it gives is an absolute path of a drive or a
// share, never one that ends in a backslash (but a drive's root) or holds a zero or a slash.
// Built on Linux against fuzz/win32_shim, which converts UTF-8 to UTF-16 as Win32 does.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "folder_path.h"
#include "fuzz_support.h"
#include "url_check.h"

namespace {

bool IsDriveRoot(const std::wstring& path) {
    return path.size() >= 3 && path[0] < 0x80 &&
           ((path[0] | 0x20) >= L'a' && (path[0] | 0x20) <= L'z') && path[1] == L':' &&
           path[2] == L'\\';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view address(reinterpret_cast<const char*>(data), size);
    const auto checked = proctyl::url_opener::CheckUrl(address);
    const auto* url = std::get_if<proctyl::url_opener::CheckedUrl>(&checked);
    if (url == nullptr || url->scheme != "file")
        return 0;
    const auto folder = proctyl::url_opener::FolderPath(*url);
    const auto* path = std::get_if<std::wstring>(&folder);
    if (path == nullptr) {
        if (std::get<std::string>(folder).empty())
            fuzzing::broken("a refusal that says nothing");
        return 0;
    }
    if (path->find(L'\0') != std::wstring::npos || path->find(L'/') != std::wstring::npos)
        fuzzing::broken("a path with a zero or a slash");
    if (IsDriveRoot(*path)) {
        if (path->size() > 3 && path->back() == L'\\')
            fuzzing::broken("a drive path that ends in a backslash");
        return 0;
    }
    // \\host\share...: a host and a share, each named.
    if (path->size() < 5 || path->compare(0, 2, L"\\\\") != 0)
        fuzzing::broken("a path of neither a drive nor a share");
    const std::size_t share = path->find(L'\\', 2);
    if (share == std::wstring::npos || share == 2 || share + 1 >= path->size() ||
        (*path)[share + 1] == L'\\')
        fuzzing::broken("a share path without its host or its share");
    if (path->back() == L'\\')
        fuzzing::broken("a share path that ends in a backslash");
    return 0;
}
