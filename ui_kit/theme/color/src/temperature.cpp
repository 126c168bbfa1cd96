/*
 * Finds a colour's complement by warmth instead of by opposite hue. The constructor does all the
 * searching: it samples the hue circle at the input's chroma and tone, finds the coldest and
 * warmest samples, then looks on the arc between them that faces away from the input for the hue
 * whose relative temperature mirrors the input's. The accessors afterwards only look up stored
 * indices.
 */
#include "talvir/color/temperature.h"

#include <cmath>
#include <numbers>

#include "talvir/color/angles.h"
#include "talvir/color/lab.h"

namespace talvir::color {

namespace {

// Whether angle lies on the arc going up from a to b, in degrees.
bool isBetween(double angle, double a, double b) {
    // When a is not below b the arc crosses 0: from 350 to 20, an angle of 5 passes the second
    // test.
    if (a < b) {
        return a <= angle && angle <= b;
    }
    return a <= angle || angle <= b;
}

}  // namespace

double ColorTemperature::rawTemperature(const Hct& color) {
    const Lab lab = labFromArgb(color.toArgb());
    const double hue = sanitizeDegrees(std::atan2(lab.b, lab.a) * 180.0 / std::numbers::pi);
    const double chroma = std::sqrt(lab.a * lab.a + lab.b * lab.b);
    // Warmth peaks at Lab hue 50 and is lowest opposite, at 230; chroma widens the swing, and a
    // grey stays near -0.5.
    return -0.5 + 0.02 * std::pow(chroma, 1.07) *
                      std::cos(sanitizeDegrees(hue - 50.0) * std::numbers::pi / 180.0);
}

ColorTemperature::ColorTemperature(const Hct& input) : input_(input) {
    hctsByHue_.reserve(361);
    tempsByHue_.reserve(361);
    // Hue 360 repeats hue 0 so that a hue such as 359.7, which rounds to 360, still has an entry.
    for (int hue = 0; hue <= 360; ++hue) {
        hctsByHue_.push_back(Hct::from(hue, input.chroma(), input.tone()));
        tempsByHue_.push_back(rawTemperature(hctsByHue_.back()));
    }

    // The input counts as one more candidate, after all the hues; among equals the coldest is
    // the first and the warmest the last, as a stable sort would place them.
    const std::size_t inputIndex = hctsByHue_.size();
    const double inputTemp = rawTemperature(input);
    coldestIndex_ = 0;
    warmestIndex_ = 0;
    coldestTemp_ = tempsByHue_[0];
    warmestTemp_ = tempsByHue_[0];
    for (std::size_t i = 0; i <= inputIndex; ++i) {
        const double temp = i < inputIndex ? tempsByHue_[i] : inputTemp;
        if (temp < coldestTemp_) {
            coldestTemp_ = temp;
            coldestIndex_ = i;
        }
        if (temp >= warmestTemp_) {
            warmestTemp_ = temp;
            warmestIndex_ = i;
        }
    }

    // coldest() and warmest() read the indices set by the loop above, so this part has to follow
    // it.
    const double coldestHue = coldest().hue();
    const double warmestHue = warmest().hue();
    const double range = warmestTemp_ - coldestTemp_;
    // With coldest at 230, warmest at 50 and the input at 100, the input is off the arc from 230
    // up through 0 to 50, so that arc is the one searched.
    const bool startHueIsColdestToWarmest = isBetween(input.hue(), coldestHue, warmestHue);
    const double startHue = startHueIsColdestToWarmest ? warmestHue : coldestHue;
    const double endHue = startHueIsColdestToWarmest ? coldestHue : warmestHue;
    const double complementRelativeTemp = 1.0 - inputRelativeTemperature();

    double smallestError = 1000.0;
    complementIndex_ = static_cast<std::size_t>(std::round(input.hue()));
    for (int hueAddend = 0; hueAddend <= 360; ++hueAddend) {
        const double hue = sanitizeDegrees(startHue + hueAddend);
        if (!isBetween(hue, startHue, endHue)) {
            continue;
        }
        const auto index = static_cast<std::size_t>(std::round(hue));
        // If all temperatures are equal this is 0/0, a NaN that fails the comparison below, and
        // the complement stays at the input's own rounded hue.
        const double relativeTemp = (tempsByHue_[index] - coldestTemp_) / range;
        const double error = std::abs(complementRelativeTemp - relativeTemp);
        if (error < smallestError) {
            smallestError = error;
            complementIndex_ = index;
        }
    }
}

const Hct& ColorTemperature::coldest() const {
    // An index one past the samples stands for the input itself.
    return coldestIndex_ < hctsByHue_.size() ? hctsByHue_[coldestIndex_] : input_;
}

const Hct& ColorTemperature::warmest() const {
    return warmestIndex_ < hctsByHue_.size() ? hctsByHue_[warmestIndex_] : input_;
}

double ColorTemperature::relativeTemperature(const Hct& color) const {
    const double range = warmestTemp_ - coldestTemp_;
    if (range == 0.0) {
        return 0.5;
    }
    return (rawTemperature(color) - coldestTemp_) / range;
}

// The reference points into this object, so a temporary's result must be used or copied within the
// same expression.
const Hct& ColorTemperature::complement() const {
    return hctsByHue_[complementIndex_];
}

}  // namespace talvir::color
