#include "talvir/color/tonal_palette.h"

#include <array>
#include <cmath>
#include <optional>

namespace talvir::color {

namespace {

// Binary search over whole tones for the one nearest 50 whose gamut still holds the requested
// chroma; where none does, the tone of the chroma peak. Tone 50 is tried first because it
// holds the most chroma on average.
Hct findKeyColor(double hue, double requestedChroma) {
    constexpr int kPivotTone = 50;
    constexpr int kToneStep = 1;
    // Accepts chromas a hair below the request.
    constexpr double kEpsilon = 0.01;
    constexpr double kMaxChromaValue = 200.0;

    std::array<std::optional<double>, 101> cache;
    const auto maxChroma = [&](int tone) {
        auto& slot = cache[tone];
        if (!slot) {
            slot = Hct::from(hue, kMaxChromaValue, tone).chroma();
        }
        return *slot;
    };

    int lowerTone = 0;
    int upperTone = 100;
    while (lowerTone < upperTone) {
        const int midTone = (lowerTone + upperTone) / 2;
        const bool isAscending = maxChroma(midTone) < maxChroma(midTone + kToneStep);
        const bool sufficientChroma = maxChroma(midTone) >= requestedChroma - kEpsilon;
        if (sufficientChroma) {
            // Both halves hold an answer: keep the one nearer the pivot.
            if (std::abs(lowerTone - kPivotTone) < std::abs(upperTone - kPivotTone)) {
                upperTone = midTone;
            } else {
                if (lowerTone == midTone) {
                    return Hct::from(hue, requestedChroma, lowerTone);
                }
                lowerTone = midTone;
            }
        } else if (isAscending) {
            lowerTone = midTone + kToneStep;
        } else {
            // midTone may itself be the peak.
            upperTone = midTone;
        }
    }
    return Hct::from(hue, requestedChroma, lowerTone);
}

}  // namespace

TonalPalette::TonalPalette(double hue, double chroma, const Hct& keyColor)
    : hue_(hue), chroma_(chroma), keyColor_(keyColor) {}

TonalPalette TonalPalette::fromHueAndChroma(double hue, double chroma) {
    return TonalPalette(hue, chroma, findKeyColor(hue, chroma));
}

TonalPalette TonalPalette::fromHct(const Hct& hct) {
    return TonalPalette(hct.hue(), hct.chroma(), hct);
}

Argb TonalPalette::tone(double tone) const {
    return Hct::from(hue_, chroma_, tone).toArgb();
}

}  // namespace talvir::color
