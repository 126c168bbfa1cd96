/*
 * Appends formatted lines to a log file and converts text for them.
 */
#include "call_log.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "test_engine_protocol.h"

void LogCall(const char* format, ...) {
    // Looked up once; without the variable, logging stays off for the whole process.
    static const wchar_t* const path = _wgetenv(test_engine::kLogVariable);
    if (path == nullptr) {
        return;
    }
    FILE* log = _wfopen(path, L"ab");
    if (log == nullptr) {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(log, format, arguments);
    va_end(arguments);
    std::fputc('\n', log);
    std::fclose(log);
}

std::string Utf8(const wchar_t* text) {
    if (text == nullptr) {
        return "(null)";
    }
    // A length of -1 counts the terminating null too, hence the string is one byte shorter than
    // size.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    return result;
}

std::string HexBytes(const char* text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char* byte = text; *byte != '\0'; ++byte) {
        const auto value = static_cast<unsigned char>(*byte);
        // High half first, so "A" gives 41. The unsigned cast keeps bytes above 0x7F from giving a
        // negative index.
        hex += kDigits[value >> 4];
        hex += kDigits[value & 0xF];
    }
    return hex;
}
