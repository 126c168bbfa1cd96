#pragma once

#include "talvir/color/hct.h"

namespace talvir::color {

// Dark yellow-greens, widely found unpleasant: rounded hue 90..111, rounded chroma above 16 and
// rounded tone below 65.
bool isDisliked(const Hct& hct);

// A disliked colour lightened to tone 70 with its hue and chroma kept; any other unchanged.
Hct fixIfDisliked(const Hct& hct);

}  // namespace talvir::color
