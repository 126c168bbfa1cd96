/*
 * Opens a target with the shell's open verb and checks that a path is an existing folder. Both
 * functions return nothing on success and a readable message otherwise, with Windows errors put
 * into words by SystemMessage.
 */
#include "shell_open.h"

#include <windows.h>

#include <shellapi.h>

#include "channels/windows/wide_text.h"

namespace proctyl::url_opener {

namespace {

std::string SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    // Windows allocates the buffer and stores its address in `text`. If it finds no message,
    // `text` stays null and the length is 0, which leaves only the error number.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message(text != nullptr ? text : L"", length);
    LocalFree(text);
    // System messages usually end in a full stop and a line break; "Access is denied." gives
    // "Access is denied (error 5)".
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L' ' || message.back() == L'.')) {
        message.pop_back();
    }
    return plugin_text::Utf8FromWide(message) + " (error " + std::to_string(error) + ")";
}

}  // namespace

std::optional<std::string> ShellOpen(const std::wstring& target) {
    SHELLEXECUTEINFOW execute = {};
    execute.cbSize = sizeof(execute);
    // Failures come back here as errors of the call, not as the shell's message boxes.
    execute.fMask = SEE_MASK_FLAG_NO_UI;
    execute.lpVerb = L"open";
    execute.lpFile = target.c_str();
    execute.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&execute)) {
        return std::nullopt;
    }
    return "The shell could not open it: " + SystemMessage(GetLastError());
}

std::optional<std::string> CheckFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return "No folder at " + plugin_text::Utf8FromWide(path) + ": " +
               SystemMessage(GetLastError());
    }
    // Opening a file could run a program, so an existing path that is not a directory is refused
    // too.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return plugin_text::Utf8FromWide(path) + " is not a folder; only folders are opened.";
    }
    return std::nullopt;
}

}  // namespace proctyl::url_opener
