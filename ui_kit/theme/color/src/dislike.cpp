/*
 * Picks out dark, fairly saturated colours with a rounded hue of 90 to 111 and rebuilds them at
 * tone 70; other colours come back unchanged.
 */
#include "talvir/color/dislike.h"

#include <cmath>

namespace talvir::color {

bool isDisliked(const Hct& hct) {
    const double hue = std::round(hct.hue());
    const bool huePasses = hue >= 90.0 && hue <= 111.0;
    const bool chromaPasses = std::round(hct.chroma()) > 16.0;
    const bool tonePasses = std::round(hct.tone()) < 65.0;
    return huePasses && chromaPasses && tonePasses;
}

Hct fixIfDisliked(const Hct& hct) {
    if (isDisliked(hct)) {
        return Hct::from(hct.hue(), hct.chroma(), 70.0);
    }
    return hct;
}

}  // namespace talvir::color
