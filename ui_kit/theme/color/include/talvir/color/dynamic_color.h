#pragma once

#include <optional>
#include <string_view>

#include "talvir/color/argb.h"
#include "talvir/color/contrast_curve.h"
#include "talvir/color/dynamic_scheme.h"
#include "talvir/color/hct.h"
#include "talvir/color/tonal_palette.h"
#include "talvir/color/tone_delta_pair.h"

namespace talvir::color {

// A colour role: the palette it takes its colour from, the tone it asks for, and the rules that
// move that tone until it contrasts enough with the role it stands on.
struct DynamicColor {
    using PaletteFn = const TonalPalette& (*)(const DynamicScheme&);
    using ToneFn = double (*)(const DynamicScheme&);
    using ColorFn = const DynamicColor& (*)(const DynamicScheme&);
    using PairFn = ToneDeltaPair (*)(const DynamicScheme&);

    std::string_view name;
    PaletteFn palette = nullptr;
    ToneFn tone = nullptr;
    // A role others stand on: kept out of the awkward tones 50..59.
    bool isBackground = false;
    ColorFn background = nullptr;
    // With two backgrounds, the tone must contrast with both.
    ColorFn secondBackground = nullptr;
    std::optional<ContrastCurve> contrastCurve = std::nullopt;
    PairFn toneDeltaPair = nullptr;

    // The tone after the contrast and pairing rules.
    double getTone(const DynamicScheme& scheme) const;
    // The palette's colour at that tone.
    Hct getHct(const DynamicScheme& scheme) const;
    Argb getArgb(const DynamicScheme& scheme) const;

    // The lighter or darker tone reaching `ratio` against `bgTone`, whichever fits better.
    static double foregroundTone(double bgTone, double ratio);
    // Tones that round below 60 look best with light content on them.
    static bool tonePrefersLightForeground(double tone);
};

}  // namespace talvir::color
