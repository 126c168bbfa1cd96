/*
 * Converts between ARGB and Lab through XYZ, scaling each axis by the D65 white point so that
 * white lands at L 100 with a and b near zero.
 */
#include "talvir/color/lab.h"

#include <cmath>

#include "talvir/color/xyz.h"

namespace talvir::color {

namespace {
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;
}  // namespace

double labF(double t) {
    if (t > kEpsilon) {
        return std::pow(t, 1.0 / 3.0);
    }
    // The straight segment near black makes t = 0 give 16/116, hence L = 0.
    return (kKappa * t + 16) / 116;
}

double labInvF(double ft) {
    const double ft3 = ft * ft * ft;
    // Testing the cube against the same threshold picks the branch that labF took.
    if (ft3 > kEpsilon) {
        return ft3;
    }
    return (116 * ft - 16) / kKappa;
}

Lab labFromArgb(Argb argb) {
    const Vec3 xyz = xyzFromArgb(argb);
    const double fx = labF(xyz[0] / kWhitePointD65[0]);
    const double fy = labF(xyz[1] / kWhitePointD65[1]);
    const double fz = labF(xyz[2] / kWhitePointD65[2]);
    return {116.0 * fy - 16, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

Argb argbFromLab(const Lab& lab) {
    const double fy = (lab.l + 16.0) / 116.0;
    const double fx = lab.a / 500.0 + fy;
    const double fz = fy - lab.b / 200.0;
    return argbFromXyz({labInvF(fx) * kWhitePointD65[0], labInvF(fy) * kWhitePointD65[1],
                        labInvF(fz) * kWhitePointD65[2]});
}

}  // namespace talvir::color
