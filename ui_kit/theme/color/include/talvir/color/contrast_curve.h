#pragma once

#include "talvir/color/angles.h"

namespace talvir::color {

// The contrast ratio a role needs at contrast levels -1, 0, 0.5 and 1, linear in between.
struct ContrastCurve {
    double low = 0;
    double normal = 0;
    double medium = 0;
    double high = 0;

    constexpr double get(double contrastLevel) const {
        if (contrastLevel <= -1.0) {
            return low;
        }
        if (contrastLevel < 0.0) {
            return lerp(low, normal, (contrastLevel - (-1)) / 1);
        }
        if (contrastLevel < 0.5) {
            return lerp(normal, medium, (contrastLevel - 0) / 0.5);
        }
        if (contrastLevel < 1.0) {
            return lerp(medium, high, (contrastLevel - 0.5) / 0.5);
        }
        return high;
    }
};

}  // namespace talvir::color
