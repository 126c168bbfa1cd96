#pragma once

#include "talvir/color/argb.h"

namespace talvir::color {

// CIE L*a*b* relative to D65.
struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

Lab labFromArgb(Argb argb);
Argb argbFromLab(const Lab& lab);

// The L*a*b* companding function and its inverse, on relative values (white = 1).
double labF(double t);
double labInvF(double ft);

}  // namespace talvir::color
