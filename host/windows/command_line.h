#pragma once

#include <string>
#include <vector>

// The process's command-line arguments after the program name, each in UTF-8.
std::vector<std::string> CommandLineArgumentsUtf8();

// UTF-8 of a UTF-16 text; empty for a null text and for one that is not valid UTF-16.
std::string ToUtf8(const wchar_t* text);
