/*
 * Turns one source colour into the tonal palettes of a scheme, in a faithful variant that scales
 * the source's chroma and a calmer one that keeps only its hue. Both share the same error palette.
 */
#include "talvir/color/dynamic_scheme.h"

#include <algorithm>

#include "talvir/color/angles.h"
#include "talvir/color/dislike.h"
#include "talvir/color/temperature.h"

namespace talvir::color {

namespace {

TonalPalette errorPalette() {
    return TonalPalette::fromHueAndChroma(25.0, 84.0);
}

}  // namespace

// The secondary chroma is the larger of chroma - 32 and half the chroma, which meet at 64: 48
// gives 24, 80 gives 48.
DynamicScheme fidelityDynamicScheme(const Hct& source, bool isDark, double contrastLevel) {
    const double hue = source.hue();
    const double chroma = source.chroma();
    return {
        source,
        Variant::Fidelity,
        isDark,
        contrastLevel,
        TonalPalette::fromHueAndChroma(hue, chroma),
        TonalPalette::fromHueAndChroma(hue, std::max(chroma - 32.0, chroma * 0.5)),
        TonalPalette::fromHct(fixIfDisliked(ColorTemperature(source).complement())),
        TonalPalette::fromHueAndChroma(hue, chroma / 8.0),
        TonalPalette::fromHueAndChroma(hue, (chroma / 8.0) + 4.0),
        errorPalette(),
    };
}

// Palette chromas are fixed, so a grey and a vivid source of equal hue get the same palettes.
DynamicScheme tonalSpotDynamicScheme(const Hct& source, bool isDark, double contrastLevel) {
    const double hue = source.hue();
    return {
        source,
        Variant::TonalSpot,
        isDark,
        contrastLevel,
        TonalPalette::fromHueAndChroma(hue, 36.0),
        TonalPalette::fromHueAndChroma(hue, 16.0),
        TonalPalette::fromHueAndChroma(sanitizeDegrees(hue + 60.0), 24.0),
        TonalPalette::fromHueAndChroma(hue, 6.0),
        TonalPalette::fromHueAndChroma(hue, 8.0),
        errorPalette(),
    };
}

}  // namespace talvir::color
