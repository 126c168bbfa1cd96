// Stands in for the prefix's handlers of web and mail addresses and of folders (wine_session.sh
// registers it): appends the arguments it was started with, each as hex of its UTF-8, to the
// file named by PROCTYL_TEST_URL_RECORD, one line for each start.
#include <windows.h>

#include <cstdlib>
#include <string>

int wmain(int argc, wchar_t** argv) {
    const wchar_t* path = _wgetenv(L"PROCTYL_TEST_URL_RECORD");
    if (path == nullptr) {
        return 0;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string line;
    for (int i = 1; i < argc; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string utf8(size > 0 ? size - 1 : 0, '\0');
        WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, utf8.data(), size, nullptr, nullptr);
        line += i > 1 ? " " : "";
        for (const unsigned char byte : utf8) {
            line += kDigits[byte >> 4];
            line += kDigits[byte & 0xF];
        }
    }
    line += '\n';
    // One write of the whole line, so a reader never sees half of it.
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 1;
    }
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
