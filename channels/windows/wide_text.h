#pragma once

// UTF-8, the channels' text, to and from the wide text of Win32, for the plugins' Windows sides.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace proctyl::plugin_text {

// Nothing when `utf8` is not well-formed UTF-8 (or too long for Win32).
inline std::optional<std::wstring> WideFromUtf8(std::string_view utf8) {
    if (utf8.empty()) {
        return std::wstring();
    }
    const int length = static_cast<int>(utf8.size());
    if (static_cast<size_t>(length) != utf8.size()) {
        return std::nullopt;
    }
    const int size =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (size == 0) {
        return std::nullopt;
    }
    std::wstring wide(size, L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), size);
    return wide;
}

// A lone surrogate becomes U+FFFD: names from the system are shown, never compared.
inline std::string Utf8FromWide(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int length = static_cast<int>(wide.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

}  // namespace proctyl::plugin_text
