/*
 * Splits the test engine's log text into lines and answers questions about them by prefix,
 * position and `key=value` field. The searches return line indexes, so a caller can note a
 * position before an action and look only at what was logged after it.
 */
#include "call_log_reader.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

CallLog::CallLog(const std::string& text) {
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines_.push_back(line);
    }
}

size_t CallLog::Find(std::string_view prefix, size_t from) const {
    // A `from` at or past the end skips the loop and gives kNone.
    for (size_t i = from; i < lines_.size(); ++i) {
        if (lines_[i].starts_with(prefix)) {
            return i;
        }
    }
    return kNone;
}

size_t CallLog::FindLast(std::string_view prefix) const {
    // Counts down with i one above the index, because an unsigned index could not go below 0 to
    // end the loop.
    for (size_t i = lines_.size(); i > 0; --i) {
        if (lines_[i - 1].starts_with(prefix)) {
            return i - 1;
        }
    }
    return kNone;
}

size_t CallLog::Count(std::string_view prefix) const {
    return std::count_if(lines_.begin(), lines_.end(),
                         [&](const std::string& line) { return line.starts_with(prefix); });
}

std::string CallLog::Field(const std::string& line, std::string_view key) {
    // The leading space makes the key match as a whole word: "id" is not found inside " grid=5".
    std::string marker(" ");
    marker.append(key).append("=");
    const size_t start = line.find(marker);
    if (start == std::string::npos) {
        return {};
    }
    const size_t value = start + marker.size();
    // Without a following space find gives npos, and the huge count that results is cut by substr
    // at the line's end.
    return line.substr(value, line.find(' ', value) - value);
}

std::string CallLog::Rest(const std::string& line, std::string_view key) {
    std::string marker(" ");
    marker.append(key).append("=");
    const size_t start = line.find(marker);
    return start == std::string::npos ? std::string() : line.substr(start + marker.size());
}

bool CallLog::InOrder(const std::vector<std::string>& prefixes) const {
    size_t from = 0;
    for (const std::string& prefix : prefixes) {
        const size_t at = Find(prefix, from);
        if (at == kNone) {
            return false;
        }
        // Starting one line further makes a prefix listed twice need two lines.
        from = at + 1;
    }
    return true;
}

std::string Handle(HWND window) {
    char text[32];
    std::snprintf(text, sizeof(text), "%p", static_cast<void*>(window));
    return text;
}

void PrintLog(const CallLog& log) {
    std::printf("    call log (%u lines):\n", static_cast<unsigned>(log.Lines().size()));
    for (const std::string& line : log.Lines()) {
        std::printf("      %s\n", line.c_str());
    }
}
