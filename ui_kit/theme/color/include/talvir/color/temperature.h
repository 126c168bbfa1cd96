#pragma once

#include <vector>

#include "talvir/color/hct.h"

namespace talvir::color {

// Warm and cold relative to one input colour, over the colours of its chroma and tone at every
// whole hue.
class ColorTemperature {
public:
    explicit ColorTemperature(const Hct& input);

    // -0.5 + 0.02 × Cab^1.07 × cos(hab − 50°) from the colour's L*a*b*: warm above 0,
    // cold below.
    static double rawTemperature(const Hct& color);

    const Hct& input() const { return input_; }

    // The input's chroma and tone at hues 0, 1, …, 360: 361 colours.
    const std::vector<Hct>& hctsByHue() const { return hctsByHue_; }

    // The coldest and warmest of those and the input.
    const Hct& coldest() const;
    const Hct& warmest() const;

    // 0 at the coldest, 1 at the warmest; 0.5 when all are equally warm.
    double relativeTemperature(const Hct& color) const;
    double inputRelativeTemperature() const { return relativeTemperature(input_); }

    // The colour on the far arc between coldest and warmest whose relative temperature is
    // nearest one minus the input's.
    const Hct& complement() const;

private:
    Hct input_;
    std::vector<Hct> hctsByHue_;
    std::vector<double> tempsByHue_;
    std::size_t coldestIndex_ = 0;  // into hctsByHue_, or hctsByHue_.size() for the input
    std::size_t warmestIndex_ = 0;
    double coldestTemp_ = 0;
    double warmestTemp_ = 0;
    std::size_t complementIndex_ = 0;
};

}  // namespace talvir::color
