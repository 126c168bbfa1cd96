#pragma once

#include "talvir/color/argb.h"

namespace talvir::color {

// The sRGB colour of exactly the given tone and hue with the chroma nearest the request: the
// requested chroma where sRGB has it, otherwise the most the gamut holds at that hue and tone.
// Hue in degrees, tone as L* 0..100; seen under the standard viewing conditions.
Argb solveToArgb(double hue, double chroma, double tone);

}  // namespace talvir::color
