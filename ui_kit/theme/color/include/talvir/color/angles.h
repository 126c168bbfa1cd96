#pragma once

#include <cmath>

namespace talvir::color {

// The angle brought into [0, 360).
inline double sanitizeDegrees(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0) {
        degrees += 360.0;
    }
    return degrees;
}

constexpr double signum(double x) {
    return x < 0 ? -1.0 : (x == 0 ? 0.0 : 1.0);
}

// Written out rather than std::lerp so that the rounding is the same at every call site.
constexpr double lerp(double start, double stop, double amount) {
    return (1.0 - amount) * start + amount * stop;
}

}  // namespace talvir::color
