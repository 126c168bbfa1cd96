/*
 * Converts 8-bit sRGB channels to linear light on a 0 to 100 scale and back.
 */
#include "talvir/color/srgb.h"

#include <algorithm>
#include <cmath>

namespace talvir::color {

double linearized(int channel) {
    const double normalized = channel / 255.0;
    // Channels up to 10 take the straight segment: 10/255 is 0.0392, 11/255 is 0.0431.
    if (normalized <= 0.040449936) {
        return normalized / 12.92 * 100.0;
    }
    return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

double delinearizedExact(double linear) {
    const double normalized = linear / 100.0;
    const double encoded = normalized <= 0.0031308
                               ? normalized * 12.92
                               : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return encoded * 255.0;
}

// Colours outside the gamut give channels below 0 or above 255, so the clamp comes after rounding.
// Negative input stays on the straight segment and never reaches pow.
int delinearized(double linear) {
    return std::clamp(static_cast<int>(std::round(delinearizedExact(linear))), 0, 255);
}

Vec3 linrgbFromArgb(Argb argb) {
    return {linearized(redOf(argb)), linearized(greenOf(argb)), linearized(blueOf(argb))};
}

Argb argbFromLinrgb(const Vec3& linrgb) {
    return argbFromRgb(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

}  // namespace talvir::color
