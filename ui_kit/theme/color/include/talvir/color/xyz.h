/*
 * Holds the D65 white point and the matrices between linear sRGB and XYZ, and declares the
 * conversions between packed colours and XYZ.
 */
#pragma once

#include "talvir/color/argb.h"
#include "talvir/color/vec3.h"

namespace talvir::color {

// CIE XYZ under D65 with Y of white at 100.
inline constexpr Vec3 kWhitePointD65 = {95.047, 100.0, 108.883};

// Each row sums to the matching kWhitePointD65 entry over 100, so equal full channels give white.
inline constexpr Mat3 kSrgbToXyz = {{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};

inline constexpr Mat3 kXyzToSrgb = {{
    {3.2413774792388685, -1.5376652402851851, -0.49885366846268053},
    {-0.9691452513005321, 1.8758853451067872, 0.04156585616912061},
    {0.05562093689691305, -0.20395524564742123, 1.0571799111220335},
}};

Vec3 xyzFromArgb(Argb argb);
Argb argbFromXyz(const Vec3& xyz);

}  // namespace talvir::color
