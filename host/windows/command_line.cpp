/*
 * Splits the process's command line by Windows' own rules and converts each argument after the
 * program name to UTF-8. An argument that cannot be converted stays in the list as an empty text,
 * so the others keep their positions.
 */
#include "command_line.h"

#include <windows.h>

#include <shellapi.h>

#include <cwchar>

namespace {

// The longest command line Windows accepts, so no longer argument can be meant.
constexpr size_t kMaxTextLength = 32767;

}  // namespace

std::vector<std::string> CommandLineArgumentsUtf8() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) {
        return {};
    }
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i) {
        result.push_back(ToUtf8(arguments[i]));
    }
    // The pointers and their texts are one block, so a single call frees them all.
    LocalFree(arguments);
    return result;
}

std::string ToUtf8(const wchar_t* text) {
    if (text == nullptr) {
        return {};
    }
    const int length = static_cast<int>(wcsnlen(text, kMaxTextLength));
    // The first call only measures. The length excludes the terminating zero, so "é" gives a size
    // of 2; an unpaired surrogate or an empty text gives 0.
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, nullptr, 0,
                                         nullptr, nullptr);
    if (size == 0) {
        return {};
    }
    std::string result(size, '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, result.data(), size,
                            nullptr, nullptr) == 0) {
        return {};
    }
    return result;
}
