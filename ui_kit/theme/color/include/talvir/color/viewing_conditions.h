#pragma once

#include <numbers>

#include "talvir/color/vec3.h"
#include "talvir/color/xyz.h"

namespace talvir::color {

// XYZ to the cone-like RGB space CAM16 adapts in.
inline constexpr Mat3 kXyzToCam16Rgb = {{
    {0.401288, 0.650173, -0.051461},
    {-0.250268, 1.204414, 0.045854},
    {-0.002079, 0.048952, 0.953127},
}};

// The surroundings a colour is seen in, reduced to the terms CAM16 uses.
struct ViewingConditions {
    double n = 0;
    double aw = 0;
    double nbb = 0;
    double ncb = 0;
    double c = 0;
    double nc = 0;
    Vec3 rgbD{};
    double fl = 0;
    double fLRoot = 0;
    double z = 0;

    // adaptingLuminance in cd/m², backgroundLstar as L*, surround 0 (dark) .. 2 (average).
    static ViewingConditions make(const Vec3& whitePoint, double adaptingLuminance,
                                  double backgroundLstar, double surround,
                                  bool discountingIlluminant);

    // D65, 200/π × Y(L* 50)/100 cd/m², background L* 50, average surround, no discounting.
    static const ViewingConditions& standard();
};

}  // namespace talvir::color
