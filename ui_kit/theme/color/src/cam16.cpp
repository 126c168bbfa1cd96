/*
 * Converts colours between XYZ or packed sRGB and the CAM16 correlates, under given viewing
 * conditions. Going in, fromArgb delegates to fromXyz, which adapts and compresses the cone-like
 * channels and derives hue, chroma, lightness and the uniform-space coordinates from them. fromUcs
 * reduces its coordinates to lightness, chroma and hue and lets fromJch fill in the rest. Coming
 * back, toArgb goes through toXyz, which reads only j, chroma and hue, so the conditions must
 * match those used on the way in.
 */
#include "talvir/color/cam16.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "talvir/color/angles.h"
#include "talvir/color/xyz.h"

namespace talvir::color {

namespace {

constexpr double kPi = std::numbers::pi;

// Inverse of kXyzToCam16Rgb, rounded to eight decimals; the two must change together.
constexpr Mat3 kCam16RgbToXyz = {{
    {1.86206786, -1.01125463, 0.14918677},
    {0.38752654, 0.62144744, -0.00897398},
    {-0.01584150, -0.03412294, 1.04996444},
}};

}  // namespace

Cam16 Cam16::fromArgb(Argb argb, const ViewingConditions& conditions) {
    return fromXyz(xyzFromArgb(argb), conditions);
}

Cam16 Cam16::fromXyz(const Vec3& xyz, const ViewingConditions& vc) {
    const Vec3 rgbC = multiply(kXyzToCam16Rgb, xyz);
    Vec3 rgbA{};
    for (int i = 0; i < 3; ++i) {
        const double rgbD = vc.rgbD[i] * rgbC[i];
        // The power is taken of the magnitude, since a negative base with exponent 0.42 gives NaN.
        // signum then restores the sign, and the result stays within ±400.
        const double factor = std::pow(vc.fl * std::abs(rgbD) / 100.0, 0.42);
        rgbA[i] = signum(rgbD) * 400.0 * factor / (factor + 27.13);
    }
    const auto [rA, gA, bA] = rgbA;
    const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
    const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;

    const double atanDegrees = std::atan2(b, a) * 180.0 / kPi;
    // atan2 yields -180 to 180, so -90 becomes 270 and the hue lands in 0 to 360.
    const double hue = atanDegrees < 0      ? atanDegrees + 360.0
                       : atanDegrees >= 360 ? atanDegrees - 360.0
                                            : atanDegrees;
    const double hueRadians = hue * kPi / 180.0;

    const double ac = p2 * vc.nbb;
    // An ac equal to vc.aw gives exactly 100.
    const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
    const double q = 4.0 / vc.c * std::sqrt(j / 100.0) * (vc.aw + 4.0) * vc.fLRoot;
    // The eccentricity is fitted on hues from 20.14 degrees round to 380.14.
    const double huePrime = hue < 20.14 ? hue + 360 : hue;
    const double eHue = 0.25 * (std::cos(huePrime * kPi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
    const double t = p1 * std::sqrt(a * a + b * b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    const double chroma = alpha * std::sqrt(j / 100.0);
    const double m = chroma * vc.fLRoot;
    const double s = 50.0 * std::sqrt((alpha * vc.c) / (vc.aw + 4.0));
    const double jstar = (1.0 + 100.0 * 0.007) * j / (1.0 + 0.007 * j);
    const double mstar = 1.0 / 0.0228 * std::log(1.0 + 0.0228 * m);
    return {
        hue, chroma, j, q, m, s, jstar, mstar * std::cos(hueRadians), mstar * std::sin(hueRadians)};
}

Cam16 Cam16::fromJch(double j, double chroma, double hue, const ViewingConditions& vc) {
    const double q = 4.0 / vc.c * std::sqrt(j / 100.0) * (vc.aw + 4.0) * vc.fLRoot;
    const double m = chroma * vc.fLRoot;
    const double alpha = chroma / std::sqrt(j / 100.0);
    const double s = 50.0 * std::sqrt((alpha * vc.c) / (vc.aw + 4.0));
    const double hueRadians = hue * kPi / 180.0;
    const double jstar = (1.0 + 100.0 * 0.007) * j / (1.0 + 0.007 * j);
    const double mstar = 1.0 / 0.0228 * std::log(1.0 + 0.0228 * m);
    return {
        hue, chroma, j, q, m, s, jstar, mstar * std::cos(hueRadians), mstar * std::sin(hueRadians)};
}

Cam16 Cam16::fromUcs(double jstar, double astar, double bstar, const ViewingConditions& vc) {
    const double mstar = std::sqrt(astar * astar + bstar * bstar);
    const double m = (std::exp(mstar * 0.0228) - 1.0) / 0.0228;
    const double chroma = m / vc.fLRoot;
    double hue = std::atan2(bstar, astar) * (180.0 / kPi);
    if (hue < 0.0) {
        hue += 360.0;
    }
    // Inverts the jstar formula: j 50 gives jstar 85 / 1.35 = 62.96, and 62.96 / 1.2593 returns
    // 50.
    const double j = jstar / (1 - (jstar - 100) * 0.007);
    return fromJch(j, chroma, hue, vc);
}

Vec3 Cam16::toXyz(const ViewingConditions& vc) const {
    // A zero j would divide by zero; alpha 0 instead makes t, a and b 0, leaving a neutral colour.
    const double alpha = (chroma == 0.0 || j == 0.0) ? 0.0 : chroma / std::sqrt(j / 100.0);
    const double t = std::pow(alpha / std::pow(1.64 - std::pow(0.29, vc.n), 0.73), 1.0 / 0.9);
    const double hRad = hue * kPi / 180.0;
    // Cosine repeats every 360 degrees, so this matches fromXyz without its shift of low hues.
    const double eHue = 0.25 * (std::cos(hRad + 2.0) + 3.8);
    const double ac = vc.aw * std::pow(j / 100.0, 1.0 / vc.c / vc.z);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double p2 = ac / vc.nbb;
    const double hSin = std::sin(hRad);
    const double hCos = std::cos(hRad);
    // Solves the t formula of fromXyz for the length of (a, b), given the hue direction and p2.
    const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
    const double a = gamma * hCos;
    const double b = gamma * hSin;
    const Vec3 rgbA = {(460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
                       (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
                       (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0};
    Vec3 rgbF{};
    for (int i = 0; i < 3; ++i) {
        // Inverts factor / (factor + 27.13). A magnitude above 400 makes the quotient negative,
        // and clamping it to 0 keeps pow from returning NaN.
        const double base =
            std::max(0.0, (27.13 * std::abs(rgbA[i])) / (400.0 - std::abs(rgbA[i])));
        const double rgbC = signum(rgbA[i]) * (100.0 / vc.fl) * std::pow(base, 1.0 / 0.42);
        rgbF[i] = rgbC / vc.rgbD[i];
    }
    return multiply(kCam16RgbToXyz, rgbF);
}

Argb Cam16::toArgb(const ViewingConditions& conditions) const {
    return argbFromXyz(toXyz(conditions));
}

}  // namespace talvir::color
