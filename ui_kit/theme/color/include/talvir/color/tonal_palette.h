#pragma once

#include "talvir/color/argb.h"
#include "talvir/color/hct.h"

namespace talvir::color {

// All tones of one hue and chroma. A tone whose chroma sRGB cannot hold gets the most it can.
class TonalPalette {
public:
    // The key colour is searched: the tone nearest 50 that still holds the chroma.
    static TonalPalette fromHueAndChroma(double hue, double chroma);

    // The palette of that colour's hue and chroma, with the colour itself as key.
    static TonalPalette fromHct(const Hct& hct);

    double hue() const { return hue_; }
    double chroma() const { return chroma_; }
    const Hct& keyColor() const { return keyColor_; }

    Argb tone(double tone) const;
    Hct getHct(double tone) const { return Hct::fromArgb(this->tone(tone)); }

private:
    TonalPalette(double hue, double chroma, const Hct& keyColor);

    double hue_ = 0;
    double chroma_ = 0;
    Hct keyColor_;
};

}  // namespace talvir::color
