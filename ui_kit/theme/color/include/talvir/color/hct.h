#pragma once

#include "talvir/color/argb.h"

namespace talvir::color {

// A colour as hue and chroma of CAM16 with L* as tone. It always holds a real sRGB colour:
// the values are those measured back from it.
class Hct {
public:
    static Hct fromArgb(Argb argb);

    // The sRGB colour of exactly this tone and hue with the chroma nearest the request.
    static Hct from(double hue, double chroma, double tone);

    double hue() const { return hue_; }
    double chroma() const { return chroma_; }
    double tone() const { return tone_; }
    Argb toArgb() const { return argb_; }

    friend bool operator==(const Hct& a, const Hct& b) { return a.argb_ == b.argb_; }

private:
    explicit Hct(Argb argb);

    double hue_ = 0;
    double chroma_ = 0;
    double tone_ = 0;
    Argb argb_ = 0;
};

}  // namespace talvir::color
