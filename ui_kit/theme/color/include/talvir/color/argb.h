#pragma once

#include <cstdint>
#include <string>

namespace talvir::color {

// A colour as 0xAARRGGBB.
using Argb = std::uint32_t;

constexpr int redOf(Argb argb) {
    return static_cast<int>((argb >> 16) & 0xFF);
}
constexpr int greenOf(Argb argb) {
    return static_cast<int>((argb >> 8) & 0xFF);
}
constexpr int blueOf(Argb argb) {
    return static_cast<int>(argb & 0xFF);
}

// An opaque colour of three channels 0..255.
constexpr Argb argbFromRgb(int red, int green, int blue) {
    return 0xFF000000u | ((static_cast<Argb>(red) & 0xFF) << 16) |
           ((static_cast<Argb>(green) & 0xFF) << 8) | (static_cast<Argb>(blue) & 0xFF);
}

// "#AARRGGBB", upper case.
std::string hexFromArgb(Argb argb);

}  // namespace talvir::color
