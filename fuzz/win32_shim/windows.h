#pragma once

// The part of <windows.h> that the Windows sides of the plugins use in the code their fuzz
// targets run on Linux: the two conversions of channels/windows/wide_text.h, as Win32 makes
// them. Here too wchar_t holds UTF-16 code units (a character beyond the first plane is two of
// them), so the code under test sees the text that Windows would give it.

#include <cstdint>

using UINT = unsigned int;
using DWORD = std::uint32_t;
using BOOL = int;

inline constexpr UINT CP_UTF8 = 65001;
inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x08;

namespace win32_shim {

// The code point at `at` of strictly well-formed UTF-8, moving `at` past it; -1 when there is
// none (as MB_ERR_INVALID_CHARS refuses: overlong forms, surrogates, beyond U+10FFFF, cut short).
inline long NextCodePoint(const unsigned char* text, int length, int& at) {
    const unsigned char lead = text[at];
    int extra = 0;
    long point = 0;
    long smallest = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, point = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, point = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, point = lead & 0x07, smallest = 0x10000;
    } else {
        return -1;
    }
    for (int i = 1; i <= extra; ++i) {
        if (at + i >= length || (text[at + i] & 0xC0) != 0x80) {
            return -1;
        }
        point = (point << 6) | (text[at + i] & 0x3F);
    }
    if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return -1;
    }
    at += extra + 1;
    return point;
}

}  // namespace win32_shim

// UTF-8 to UTF-16 code units; the count written (or needed, for no output), 0 on invalid input.
inline int MultiByteToWideChar(UINT, DWORD, const char* in, int length, wchar_t* out,
                               int capacity) {
    const auto* text = reinterpret_cast<const unsigned char*>(in);
    int units = 0;
    for (int at = 0; at < length;) {
        const long point = win32_shim::NextCodePoint(text, length, at);
        if (point < 0) {
            return 0;
        }
        const int needed = point >= 0x10000 ? 2 : 1;
        if (capacity > 0) {
            if (units + needed > capacity) {
                return 0;
            }
            if (needed == 2) {
                out[units] = static_cast<wchar_t>(0xD800 + ((point - 0x10000) >> 10));
                out[units + 1] = static_cast<wchar_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
            } else {
                out[units] = static_cast<wchar_t>(point);
            }
        }
        units += needed;
    }
    return units;
}

// UTF-16 code units to UTF-8; a lone surrogate becomes U+FFFD, as without WC_ERR_INVALID_CHARS.
inline int WideCharToMultiByte(UINT, DWORD, const wchar_t* in, int length, char* out, int capacity,
                               const char*, BOOL*) {
    int bytes = 0;
    const auto put = [&](long point) {
        char encoded[4];
        int size = 0;
        if (point < 0x80) {
            encoded[size++] = static_cast<char>(point);
        } else if (point < 0x800) {
            encoded[size++] = static_cast<char>(0xC0 | (point >> 6));
            encoded[size++] = static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            encoded[size++] = static_cast<char>(0xE0 | (point >> 12));
            encoded[size++] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            encoded[size++] = static_cast<char>(0x80 | (point & 0x3F));
        } else {
            encoded[size++] = static_cast<char>(0xF0 | (point >> 18));
            encoded[size++] = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            encoded[size++] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            encoded[size++] = static_cast<char>(0x80 | (point & 0x3F));
        }
        for (int i = 0; i < size; ++i, ++bytes) {
            if (capacity > 0 && bytes < capacity) {
                out[bytes] = encoded[i];
            }
        }
    };
    for (int i = 0; i < length; ++i) {
        const long unit = static_cast<long>(in[i]) & 0xFFFF;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length &&
            (static_cast<long>(in[i + 1]) & 0xFC00) == 0xDC00) {
            put(0x10000 + ((unit - 0xD800) << 10) +
                ((static_cast<long>(in[i + 1]) & 0xFFFF) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            put(0xFFFD);
        } else {
            put(unit);
        }
    }
    return capacity > 0 && bytes > capacity ? 0 : bytes;
}
