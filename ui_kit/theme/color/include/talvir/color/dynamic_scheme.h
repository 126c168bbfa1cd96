#pragma once

#include "talvir/color/hct.h"
#include "talvir/color/tonal_palette.h"

namespace talvir::color {

enum class Variant {
    // Palettes follow the seed closely: the primary keeps the seed's chroma, containers its tone.
    Fidelity,
    // A calm palette of low chroma around the seed's hue.
    TonalSpot,
};

// What the colour roles are resolved against: the seed, the mode and the six palettes.
struct DynamicScheme {
    Hct sourceColorHct;
    Variant variant;
    bool isDark;
    // -1 (least) .. 0 (standard) .. 1 (most).
    double contrastLevel;
    TonalPalette primaryPalette;
    TonalPalette secondaryPalette;
    TonalPalette tertiaryPalette;
    TonalPalette neutralPalette;
    TonalPalette neutralVariantPalette;
    TonalPalette errorPalette;
};

DynamicScheme fidelityDynamicScheme(const Hct& source, bool isDark, double contrastLevel);
DynamicScheme tonalSpotDynamicScheme(const Hct& source, bool isDark, double contrastLevel);

}  // namespace talvir::color
