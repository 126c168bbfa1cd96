#pragma once

#include <string>

// Bytes from their hex digits ("c3a1" -> "á"), as the test engine's log and the URL recorder
// write texts that may hold anything.
inline std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}
