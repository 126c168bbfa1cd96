/*
 * Turns a checked file address into a Win32 path or a message saying why it cannot. The path is
 * percent-decoded to bytes, read as UTF-8 and given backslashes before its form is judged, so
 * escaped separators count like plain ones. The host then decides between a share and a drive
 * path.
 */
#include "folder_path.h"

#include <algorithm>
#include <cwctype>
#include <optional>

#include "channels/windows/wide_text.h"

namespace proctyl::url_opener {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // Setting bit 0x20 folds upper case to lower: 'F' becomes 'f' and gives 15. The argument must
    // be a hex digit.
    return (c | 0x20) - 'a' + 10;
}

// The path's bytes with each escape decoded; the check let only well-formed escapes through.
std::string Decoded(const std::string& path) {
    std::string bytes;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '%' && i + 2 < path.size()) {
            // "%20" gives 2 * 16 + 0 = 32, a space. Decoded bytes are not looked at again, so
            // "%2541" ends as "%41".
            bytes += static_cast<char>(HexValue(path[i + 1]) * 16 + HexValue(path[i + 2]));
            i += 2;
        } else {
            bytes += path[i];
        }
    }
    return bytes;
}

bool IsLocalHost(const std::string& host) {
    std::string lower = host;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return lower.empty() || lower == "localhost";
}

bool StartsWithDrive(const std::wstring& path) {
    // "C:" and "C:\x" pass; "C:x" does not, since Windows resolves it against the drive's current
    // folder.
    return path.size() >= 2 && std::iswalpha(path[0]) && path[0] < 0x80 && path[1] == L':' &&
           (path.size() == 2 || path[2] == L'\\');
}

}  // namespace

std::variant<std::wstring, std::string> FolderPath(const CheckedUrl& url) {
    const std::string bytes = Decoded(url.path);
    // Win32 calls stop at a zero character and would see a shorter path.
    if (bytes.find('\0') != std::string::npos) {
        return std::string("The folder address contains a zero byte.");
    }
    std::optional<std::wstring> decoded = plugin_text::WideFromUtf8(bytes);
    std::optional<std::wstring> host = plugin_text::WideFromUtf8(url.host);
    if (!decoded || !host) {
        return std::string("The folder address is not UTF-8 once decoded.");
    }
    std::wstring path = std::move(*decoded);
    std::replace(path.begin(), path.end(), L'/', L'\\');

    if (!IsLocalHost(url.host)) {
        // \\host\share\...: a share needs its name.
        if (path.size() < 2 || path[0] != L'\\' || path[1] == L'\\') {
            return std::string("The folder address names a host but no share on it.");
        }
        path = L"\\\\" + *host + path;
    } else {
        // "/C:/..." in the address; "C:/..." when it was written without the slashes.
        if (path.size() >= 3 && path[0] == L'\\' && StartsWithDrive(path.substr(1))) {
            path.erase(0, 1);
        }
        if (!StartsWithDrive(path)) {
            return std::string("The folder address names no absolute path with a drive.");
        }
        // A bare "C:" means the drive's current folder; the backslash makes it the root.
        if (path.size() == 2) {
            path += L'\\';
        }
    }
    // Keeps the backslash of "C:\", while "C:\Users\" becomes "C:\Users".
    const size_t root = StartsWithDrive(path) ? 3 : 0;
    while (path.size() > root && path.back() == L'\\') {
        path.pop_back();
    }
    return path;
}

}  // namespace proctyl::url_opener
