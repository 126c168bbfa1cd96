#pragma once

#include "talvir/color/argb.h"
#include "talvir/color/vec3.h"

namespace talvir::color {

// An sRGB channel 0..255 to linear light 0..100.
double linearized(int channel);

// Linear light 0..100 to the nearest sRGB channel, clamped to 0..255.
int delinearized(double linear);

// The same without rounding or clamping, on the 0..255 scale.
double delinearizedExact(double linear);

// Linear RGB 0..100 per channel.
Vec3 linrgbFromArgb(Argb argb);
Argb argbFromLinrgb(const Vec3& linrgb);

}  // namespace talvir::color
