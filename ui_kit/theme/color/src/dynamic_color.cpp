#include "talvir/color/dynamic_color.h"

#include <algorithm>
#include <cmath>

#include "talvir/color/contrast.h"

namespace talvir::color {

double DynamicColor::foregroundTone(double bgTone, double ratio) {
    const double lighter = lighterToneUnsafe(bgTone, ratio);
    const double darker = darkerToneUnsafe(bgTone, ratio);
    const double lighterRatio = ratioOfTones(lighter, bgTone);
    const double darkerRatio = ratioOfTones(darker, bgTone);
    if (tonePrefersLightForeground(bgTone)) {
        // With neither reaching the ratio and both about as far off, light content still wins.
        const bool negligibleDifference = std::abs(lighterRatio - darkerRatio) < 0.1 &&
                                          lighterRatio < ratio && darkerRatio < ratio;
        return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligibleDifference
                   ? lighter
                   : darker;
    }
    return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darker : lighter;
}

bool DynamicColor::tonePrefersLightForeground(double tone) {
    return std::round(tone) < 60.0;
}

namespace {

// Moves a pair of tones out of the awkward 50..59 band, the nearer to its edge and the farther
// with it so the pair keeps its distance.
void avoidAwkwardZone(double& nTone, double& fTone, double delta, double expansionDir,
                      bool stayTogether) {
    const auto moveBoth = [&] {
        if (expansionDir > 0) {
            nTone = 60;
            fTone = std::max(fTone, nTone + delta * expansionDir);
        } else {
            nTone = 49;
            fTone = std::min(fTone, nTone + delta * expansionDir);
        }
    };
    if (50 <= nTone && nTone < 60) {
        moveBoth();
    } else if (50 <= fTone && fTone < 60) {
        if (stayTogether) {
            moveBoth();
        } else {
            fTone = expansionDir > 0 ? 60 : 49;
        }
    }
}

double pairedTone(const DynamicColor& self, const DynamicScheme& scheme) {
    const ToneDeltaPair pair = self.toneDeltaPair(scheme);
    const bool decreasingContrast = scheme.contrastLevel < 0;
    const double bgTone = self.background(scheme).getTone(scheme);

    const bool aIsNearer = pair.polarity == TonePolarity::Nearer ||
                           (pair.polarity == TonePolarity::Lighter && !scheme.isDark) ||
                           (pair.polarity == TonePolarity::Darker && scheme.isDark);
    const DynamicColor& nearer = aIsNearer ? *pair.roleA : *pair.roleB;
    const DynamicColor& farther = aIsNearer ? *pair.roleB : *pair.roleA;
    const bool amNearer = &self == &nearer;
    // Away from the background: lighter on dark schemes, darker on light ones.
    const double expansionDir = scheme.isDark ? 1 : -1;

    // First each on its own: a tone that already contrasts enough stays.
    const double nContrast = nearer.contrastCurve->get(scheme.contrastLevel);
    const double fContrast = farther.contrastCurve->get(scheme.contrastLevel);
    const double nInitialTone = nearer.tone(scheme);
    double nTone = ratioOfTones(bgTone, nInitialTone) >= nContrast
                       ? nInitialTone
                       : DynamicColor::foregroundTone(bgTone, nContrast);
    const double fInitialTone = farther.tone(scheme);
    double fTone = ratioOfTones(bgTone, fInitialTone) >= fContrast
                       ? fInitialTone
                       : DynamicColor::foregroundTone(bgTone, fContrast);
    if (decreasingContrast) {
        // Less contrast asked for: just the bare minimum.
        nTone = DynamicColor::foregroundTone(bgTone, nContrast);
        fTone = DynamicColor::foregroundTone(bgTone, fContrast);
    }

    // Then keep them delta apart: push the farther out, and where it hits the end of the
    // range pull the nearer back.
    if ((fTone - nTone) * expansionDir < pair.delta) {
        fTone = std::clamp(nTone + pair.delta * expansionDir, 0.0, 100.0);
        if ((fTone - nTone) * expansionDir < pair.delta) {
            nTone = std::clamp(fTone - pair.delta * expansionDir, 0.0, 100.0);
        }
    }

    avoidAwkwardZone(nTone, fTone, pair.delta, expansionDir, pair.stayTogether);
    return amNearer ? nTone : fTone;
}

double singleTone(const DynamicColor& self, const DynamicScheme& scheme) {
    double answer = self.tone(scheme);
    if (self.background == nullptr) {
        return answer;
    }
    const bool decreasingContrast = scheme.contrastLevel < 0;
    const double bgTone = self.background(scheme).getTone(scheme);
    const double desiredRatio = self.contrastCurve->get(scheme.contrastLevel);
    if (ratioOfTones(bgTone, answer) < desiredRatio || decreasingContrast) {
        answer = DynamicColor::foregroundTone(bgTone, desiredRatio);
    }
    if (self.isBackground && 50 <= answer && answer < 60) {
        answer = ratioOfTones(49, bgTone) >= desiredRatio ? 49 : 60;
    }
    if (self.secondBackground == nullptr) {
        return answer;
    }

    const double bgTone1 = self.background(scheme).getTone(scheme);
    const double bgTone2 = self.secondBackground(scheme).getTone(scheme);
    const double upper = std::max(bgTone1, bgTone2);
    const double lower = std::min(bgTone1, bgTone2);
    if (ratioOfTones(upper, answer) >= desiredRatio &&
        ratioOfTones(lower, answer) >= desiredRatio) {
        return answer;
    }
    // The darkest light tone and the lightest dark tone reaching the ratio against both, -1
    // where there is none.
    const double lightOption = lighterTone(upper, desiredRatio);
    const double darkOption = darkerTone(lower, desiredRatio);
    if (DynamicColor::tonePrefersLightForeground(bgTone1) ||
        DynamicColor::tonePrefersLightForeground(bgTone2)) {
        return lightOption < 0 ? 100 : lightOption;
    }
    const int available = (lightOption != -1 ? 1 : 0) + (darkOption != -1 ? 1 : 0);
    if (available == 1) {
        return lightOption != -1 ? lightOption : darkOption;
    }
    return darkOption < 0 ? 0 : darkOption;
}

}  // namespace

double DynamicColor::getTone(const DynamicScheme& scheme) const {
    return toneDeltaPair != nullptr ? pairedTone(*this, scheme) : singleTone(*this, scheme);
}

Hct DynamicColor::getHct(const DynamicScheme& scheme) const {
    return palette(scheme).getHct(getTone(scheme));
}

Argb DynamicColor::getArgb(const DynamicScheme& scheme) const {
    return palette(scheme).tone(getTone(scheme));
}

}  // namespace talvir::color
