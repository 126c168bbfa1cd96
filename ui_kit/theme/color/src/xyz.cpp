/*
 * Converts ARGB to XYZ and back through linear RGB, with one matrix per direction.
 */
#include "talvir/color/xyz.h"

#include "talvir/color/srgb.h"

namespace talvir::color {

Vec3 xyzFromArgb(Argb argb) {
    return multiply(kSrgbToXyz, linrgbFromArgb(argb));
}

Argb argbFromXyz(const Vec3& xyz) {
    return argbFromLinrgb(multiply(kXyzToSrgb, xyz));
}

}  // namespace talvir::color
