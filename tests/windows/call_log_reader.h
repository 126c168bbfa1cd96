#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The lines the test engine wrote, one call each, in call order.
class CallLog {
public:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    explicit CallLog(const std::string& text);

    const std::vector<std::string>& Lines() const { return lines_; }
    // The first line at or after `from` that starts with `prefix`; kNone when there is none.
    size_t Find(std::string_view prefix, size_t from = 0) const;
    size_t FindLast(std::string_view prefix) const;
    size_t Count(std::string_view prefix) const;
    bool Has(std::string_view prefix) const { return Find(prefix) != kNone; }
    // The value of `key=` in a line, up to the next space.
    static std::string Field(const std::string& line, std::string_view key);
    // The value of `key=` in a line, up to the line's end.
    static std::string Rest(const std::string& line, std::string_view key);
    // Whether the lines starting with the prefixes appear in this order, each after the last.
    bool InOrder(const std::vector<std::string>& prefixes) const;

private:
    std::vector<std::string> lines_;
};

// A window handle as the log prints it (%p).
std::string Handle(HWND window);

// Prints the log, for a failing case.
void PrintLog(const CallLog& log);
