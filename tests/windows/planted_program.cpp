// A program planted where a student could leave one (a Downloads folder, beside the panel) under
// the name of a program the panel starts: it only writes down that it ran, its own path as a
// line of the file named by PROCTYL_PLANTED_LOG, and ends with 0.
#include <windows.h>

#include <string>

int wmain() {
    wchar_t log[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"PROCTYL_PLANTED_LOG", log, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return 0;
    }
    wchar_t self[MAX_PATH];
    const DWORD self_length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    const int size = WideCharToMultiByte(CP_UTF8, 0, self, static_cast<int>(self_length), nullptr,
                                         0, nullptr, nullptr);
    std::string line(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, self, static_cast<int>(self_length), line.data(), size, nullptr,
                        nullptr);
    line += '\n';
    HANDLE file = CreateFileW(log, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        CloseHandle(file);
    }
    return 0;
}
