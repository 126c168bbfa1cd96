#pragma once

#include "talvir/color/argb.h"

namespace talvir::color {

// L* 0..100 and relative luminance Y 0..100.
double yFromLstar(double lstar);
double lstarFromY(double y);

double lstarFromArgb(Argb argb);

// The grey of the given L*.
Argb argbFromLstar(double lstar);

}  // namespace talvir::color
