#pragma once

#include <string>

// Appends one line to the log file named by PROCTYL_TEST_ENGINE_LOG; a test reads it after the
// host has ended. Each line is written and closed at once, so a crash loses nothing before it.
void LogCall(const char* format, ...) __attribute__((format(printf, 1, 2)));

// UTF-8 of a wide text, for the log.
std::string Utf8(const wchar_t* text);

// Lowercase hex of the bytes, so a test compares arguments exactly.
std::string HexBytes(const char* text);
