/*
 * Measures contrast ratios between luminances or L* tones and solves for the tone that reaches a
 * given ratio. lighterTone and darkerTone return -1 when they find no tone from 0 to 100; the
 * Unsafe forms turn that into white or black, which may miss the ratio.
 */
#include "talvir/color/contrast.h"

#include <algorithm>
#include <cmath>

#include "talvir/color/lstar.h"

namespace talvir::color {

namespace {
// How far short of the ratio a computed tone may fall and still count as reaching it.
constexpr double kRatioTolerance = 0.04;
// Added beyond the exact tone so that the rounded sRGB colour keeps the ratio.
constexpr double kToneMargin = 0.4;
}  // namespace

double ratioOfYs(double y1, double y2) {
    const double lighter = y1 > y2 ? y1 : y2;
    const double darker = (lighter == y2) ? y1 : y2;
    return (lighter + 5.0) / (darker + 5.0);
}

double ratioOfTones(double toneA, double toneB) {
    return ratioOfYs(yFromLstar(std::clamp(toneA, 0.0, 100.0)),
                     yFromLstar(std::clamp(toneB, 0.0, 100.0)));
}

double lighterTone(double tone, double ratio) {
    if (tone < 0.0 || tone > 100.0) {
        return -1.0;
    }
    const double darkY = yFromLstar(tone);
    // Solves the ratio formula for the lighter Y: tone 40 has Y 11.25, so a ratio of 4.5 needs 4.5
    // × 16.25 - 5 = 68.1.
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    const double realContrast = ratioOfYs(lightY, darkY);
    if (realContrast < ratio && std::abs(realContrast - ratio) > kRatioTolerance) {
        return -1.0;
    }
    const double result = lstarFromY(lightY) + kToneMargin;
    // A ratio out of reach shows up here as a tone past 100.
    if (result < 0 || result > 100) {
        return -1.0;
    }
    return result;
}

double darkerTone(double tone, double ratio) {
    if (tone < 0.0 || tone > 100.0) {
        return -1.0;
    }
    const double lightY = yFromLstar(tone);
    const double darkY = ((lightY + 5.0) / ratio) - 5.0;
    const double realContrast = ratioOfYs(lightY, darkY);
    if (realContrast < ratio && std::abs(realContrast - ratio) > kRatioTolerance) {
        return -1.0;
    }
    // The margin is subtracted, since moving away from the lighter tone means going darker.
    const double result = lstarFromY(darkY) - kToneMargin;
    if (result < 0 || result > 100) {
        return -1.0;
    }
    return result;
}

double lighterToneUnsafe(double tone, double ratio) {
    const double safe = lighterTone(tone, ratio);
    return safe < 0.0 ? 100.0 : safe;
}

double darkerToneUnsafe(double tone, double ratio) {
    const double safe = darkerTone(tone, ratio);
    return safe < 0.0 ? 0.0 : safe;
}

}  // namespace talvir::color
