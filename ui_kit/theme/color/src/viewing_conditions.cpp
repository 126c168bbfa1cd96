/*
 * Precomputes the CAM16 terms that depend only on the surroundings, not on the colour being
 * measured, so they can be shared between conversions.
 */
#include "talvir/color/viewing_conditions.h"

#include <algorithm>
#include <cmath>

#include "talvir/color/angles.h"
#include "talvir/color/lstar.h"

namespace talvir::color {

ViewingConditions ViewingConditions::make(const Vec3& whitePoint, double adaptingLuminance,
                                          double backgroundLstar, double surround,
                                          bool discountingIlluminant) {
    const Vec3 white = multiply(kXyzToCam16Rgb, whitePoint);
    const double f = 0.8 + surround / 10.0;
    // Surround 2 gives f = 1.0 and c = 0.69; surround 0 gives 0.8 and 0.525.
    const double c =
        f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
    double d = discountingIlluminant
                   ? 1.0
                   : f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
    d = std::clamp(d, 0.0, 1.0);
    Vec3 rgbD{};
    for (int i = 0; i < 3; ++i) {
        // Full adaptation, d = 1, scales the channel by 100 / white; d = 0 leaves a factor of 1.
        rgbD[i] = d * (100.0 / white[i]) + 1.0 - d;
    }
    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    const double fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    const double n = yFromLstar(backgroundLstar) / whitePoint[1];
    const double z = 1.48 + std::sqrt(n);
    const double nbb = 0.725 / std::pow(n, 0.2);
    Vec3 rgbA{};
    for (int i = 0; i < 3; ++i) {
        const double factor = std::pow(fl * rgbD[i] * white[i] / 100.0, 0.42);
        rgbA[i] = 400.0 * factor / (factor + 27.13);
    }
    const double aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * nbb;
    // The values are positional and must follow the member order; nbb fills two neighbouring
    // slots.
    return {n, aw, nbb, nbb, c, f, rgbD, fl, std::pow(fl, 0.25), z};
}

// Built once on first use, with thread-safe initialisation, and then shared by reference. The
// adapting luminance comes to about 11.73, from Y of about 18.42 at L* 50.
const ViewingConditions& ViewingConditions::standard() {
    static const ViewingConditions conditions = make(
        kWhitePointD65, (200.0 / std::numbers::pi) * yFromLstar(50.0) / 100.0, 50.0, 2.0, false);
    return conditions;
}

}  // namespace talvir::color
