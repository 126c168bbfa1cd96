/*
 * Defines the colour roles of a scheme, each as a rule rather than a fixed colour: the palette it
 * draws on, its starting tone and, where it needs them, what it lies on, the contrast curve to
 * meet there and a partner role to stay apart from in tone. An accessor builds its rule once and
 * returns the same object from then on. Roles name each other through functions, so an accent and
 * its container can point at each other. Fidelity schemes replace the fixed tones of the primary,
 * secondary and tertiary containers and of the content on them.
 */
#include "talvir/color/color_roles.h"

#include <algorithm>
#include <cmath>

#include "talvir/color/dislike.h"

namespace talvir::color::roles {

namespace {

using S = DynamicScheme;

// The palette accessors return references into the scheme, so a result is valid only as long as
// the scheme it came from.
const TonalPalette& primaryPalette(const S& s) {
    return s.primaryPalette;
}
const TonalPalette& secondaryPalette(const S& s) {
    return s.secondaryPalette;
}
const TonalPalette& tertiaryPalette(const S& s) {
    return s.tertiaryPalette;
}
const TonalPalette& neutralPalette(const S& s) {
    return s.neutralPalette;
}
const TonalPalette& neutralVariantPalette(const S& s) {
    return s.neutralVariantPalette;
}
const TonalPalette& errorPalette(const S& s) {
    return s.errorPalette;
}

// Fidelity is the one variant that changes tones here; the others share the fixed light and dark
// values.
bool isFidelity(const S& s) {
    return s.variant == Variant::Fidelity;
}

// Ratios for accents on surfaces, for containers on surfaces, for content on accents and
// neutrals, and the softer one for content on containers and the variant content roles.
constexpr ContrastCurve kAccentContrast{3, 4.5, 7, 7};
// A ratio of 1 is what two equal tones already have, so the first two entries ask nothing of a
// container.
constexpr ContrastCurve kContainerContrast{1, 1, 3, 4.5};
// The ratio can reach at most (100 + 5) / (0 + 5) = 21, so the last entry asks for pure black
// against pure white.
constexpr ContrastCurve kContentContrast{4.5, 7, 11, 21};
// Each entry is lower than its counterpart in kContentContrast.
constexpr ContrastCurve kSoftContentContrast{3, 4.5, 7, 11};

// How far an accent stands from its container, in tone.
constexpr double kAccentDelta = 10;

// A surface tone: the light-mode value, or the dark-mode one.
double byMode(const S& s, double light, double dark) {
    return s.isDark ? dark : light;
}

}  // namespace

// Walks the tone one unit at a time from the starting value, asking for the same hue and chroma at
// each step, until the colour obtained carries the chroma or the chroma starts to drop. Hct::from
// may return less chroma than requested, which is why the result is read back instead of assumed.
// The caller picks the direction; the walk never turns round.
double findDesiredChromaByTone(double hue, double chroma, double tone, bool byDecreasingTone) {
    double answer = tone;
    Hct closestToChroma = Hct::from(hue, chroma, tone);
    // A starting tone that already shows the chroma is returned unchanged.
    if (closestToChroma.chroma() < chroma) {
        double chromaPeak = closestToChroma.chroma();
        while (closestToChroma.chroma() < chroma) {
            answer += byDecreasingTone ? -1.0 : 1.0;
            const Hct potentialSolution = Hct::from(hue, chroma, answer);
            // Falling chroma means the peak in this direction is behind, so the target is out of
            // reach. The tone returned is the one just tried: with a target of 48 and chromas of
            // 20, 24 and 23 at tones 90, 89 and 88, the answer is 88.
            if (chromaPeak > potentialSolution.chroma()) {
                break;
            }
            // The measured chroma need not hit the target exactly, so anything within 0.4 counts
            // as reached.
            if (std::abs(potentialSolution.chroma() - chroma) < 0.4) {
                break;
            }
            const double potentialDelta = std::abs(potentialSolution.chroma() - chroma);
            const double currentDelta = std::abs(closestToChroma.chroma() - chroma);
            // closestToChroma only decides whether the loop goes on; the tone returned is the last
            // one tried, not the one stored here.
            if (potentialDelta < currentDelta) {
                closestToChroma = potentialSolution;
            }
            chromaPeak = std::max(chromaPeak, potentialSolution.chroma());
        }
    }
    return answer;
}

// The surface that is hardest to contrast with: the darkest of the surface and surfaceContainer
// roles in light mode, where content is dark, and the lightest in dark mode. At the curves' first
// values that is 87 against surfaceContainerHighest's 90 in light, and 24 against 22 in dark.
// Content that reaches its ratio here therefore reaches it on the others too. Changing the surface
// tones must keep this order.
const DynamicColor& highestSurface(const S& s) {
    return s.isDark ? surfaceBright() : surfaceDim();
}

// Surfaces and neutrals.

const DynamicColor& background() {
    // Built on the first call and kept until program exit, so the references and addresses handed
    // out stay valid. The role accessors below use the same form.
    static const DynamicColor color{
        .name = "background",
        .palette = neutralPalette,
        .tone = [](const S& s) { return byMode(s, 98, 6); },
        .isBackground = true,
    };
    return color;
}

// Starts from the same tones as onSurface but has a gentler curve, and is measured against
// background() rather than highestSurface.
const DynamicColor& onBackground() {
    static const DynamicColor color{
        .name = "onBackground",
        .palette = neutralPalette,
        .tone = [](const S& s) { return byMode(s, 10, 90); },
        .background = [](const S&) -> const DynamicColor& { return background(); },
        .contrastCurve = ContrastCurve{3, 3, 4.5, 7},
    };
    return color;
}

const DynamicColor& surface() {
    static const DynamicColor color{
        .name = "surface",
        .palette = neutralPalette,
        .tone = [](const S& s) { return byMode(s, 98, 6); },
        .isBackground = true,
    };
    return color;
}

// Only the light tone follows the contrast level, dropping from 87 to 75; in dark mode the role
// stays at 6, level with surface().
const DynamicColor& surfaceDim() {
    static const DynamicColor color{
        .name = "surfaceDim",
        .palette = neutralPalette,
        .tone =
            [](const S& s) {
                return byMode(s, ContrastCurve{87, 87, 80, 75}.get(s.contrastLevel), 6);
            },
        .isBackground = true,
    };
    return color;
}

// Mirror image of surfaceDim: light mode stays at surface()'s 98, while the dark tone climbs from
// 24 to 34 with the contrast curve.
const DynamicColor& surfaceBright() {
    static const DynamicColor color{
        .name = "surfaceBright",
        .palette = neutralPalette,
        .tone =
            [](const S& s) {
                return byMode(s, 98, ContrastCurve{24, 24, 29, 34}.get(s.contrastLevel));
            },
        .isBackground = true,
    };
    return color;
}

// Light mode is pinned to white, which leaves no room to move, so only the dark tone follows the
// curve, down to black at its last value.
const DynamicColor& surfaceContainerLowest() {
    static const DynamicColor color{
        .name = "surfaceContainerLowest",
        .palette = neutralPalette,
        .tone =
            [](const S& s) {
                return byMode(s, 100, ContrastCurve{4, 4, 2, 0}.get(s.contrastLevel));
            },
        .isBackground = true,
    };
    return color;
}

// The first of four steps ending at surfaceContainerHighest. In light mode they run 96, 94, 92, 90
// at the curves' first values and 95, 90, 85, 80 at the last, so higher contrast widens the gaps
// from 2 tones to 5. In dark mode they run 10, 12, 17, 22 and then 12, 20, 25, 30. Edit the four
// together to keep the order.
const DynamicColor& surfaceContainerLow() {
    static const DynamicColor color{
        .name = "surfaceContainerLow",
        .palette = neutralPalette,
        .tone =
            [](const S& s) {
                return byMode(s, ContrastCurve{96, 96, 96, 95}.get(s.contrastLevel),
                              ContrastCurve{10, 10, 11, 12}.get(s.contrastLevel));
            },
        .isBackground = true,
    };
    return color;
}

const DynamicColor& surfaceContainer() {
    static const DynamicColor color{
        .name = "surfaceContainer",
        .palette = neutralPalette,
        .tone =
            [](const S& s) {
                // Both curves are evaluated before byMode picks one, so each must be valid
                // whatever the mode.
                return byMode(s, ContrastCurve{94, 94, 92, 90}.get(s.contrastLevel),
                              ContrastCurve{12, 12, 16, 20}.get(s.contrastLevel));
            },
        .isBackground = true,
    };
    return color;
}

const DynamicColor& surfaceContainerHigh() {
    static const DynamicColor color{
        .name = "surfaceContainerHigh",
        .palette = neutralPalette,
        .tone =
            [](const S& s) {
                return byMode(s, ContrastCurve{92, 92, 88, 85}.get(s.contrastLevel),
                              ContrastCurve{17, 17, 21, 25}.get(s.contrastLevel));
            },
        .isBackground = true,
    };
    return color;
}

// The last step must stay short of highestSurface: above surfaceDim in light mode and below
// surfaceBright in dark mode, at each of the four curve values.
const DynamicColor& surfaceContainerHighest() {
    static const DynamicColor color{
        .name = "surfaceContainerHighest",
        .palette = neutralPalette,
        .tone =
            [](const S& s) {
                return byMode(s, ContrastCurve{90, 90, 84, 80}.get(s.contrastLevel),
                              ContrastCurve{22, 22, 26, 30}.get(s.contrastLevel));
            },
        .isBackground = true,
    };
    return color;
}

// Measured against highestSurface instead of surface(), so that one text colour serves the whole
// range of surfaces.
const DynamicColor& onSurface() {
    static const DynamicColor color{
        .name = "onSurface",
        .palette = neutralPalette,
        .tone = [](const S& s) { return byMode(s, 10, 90); },
        .background = highestSurface,
        .contrastCurve = kContentContrast,
    };
    return color;
}

// Has no contrast curve, and its tone function ignores the contrast level, so 90 and 30 hold at
// every level.
const DynamicColor& surfaceVariant() {
    static const DynamicColor color{
        .name = "surfaceVariant",
        .palette = neutralVariantPalette,
        .tone = [](const S& s) { return byMode(s, 90, 30); },
        .isBackground = true,
    };
    return color;
}

// Measured against highestSurface, not surfaceVariant(), and with the softer curve, so it stays
// less prominent than onSurface.
const DynamicColor& onSurfaceVariant() {
    static const DynamicColor color{
        .name = "onSurfaceVariant",
        .palette = neutralVariantPalette,
        .tone = [](const S& s) { return byMode(s, 30, 80); },
        .background = highestSurface,
        .contrastCurve = kSoftContentContrast,
    };
    return color;
}

// Swaps the modes: dark in a light scheme and light in a dark one. Unlike the other surfaces it
// leaves isBackground at its default.
const DynamicColor& inverseSurface() {
    static const DynamicColor color{
        .name = "inverseSurface",
        .palette = neutralPalette,
        .tone = [](const S& s) { return byMode(s, 20, 90); },
    };
    return color;
}

// Lies on inverseSurface, so its tones are reversed as well: 95 on 20 in light mode and 20 on 90
// in dark mode. Measuring it against highestSurface would compare it with a surface of the wrong
// polarity.
const DynamicColor& inverseOnSurface() {
    static const DynamicColor color{
        .name = "inverseOnSurface",
        .palette = neutralPalette,
        .tone = [](const S& s) { return byMode(s, 95, 20); },
        .background = [](const S&) -> const DynamicColor& { return inverseSurface(); },
        .contrastCurve = kContentContrast,
    };
    return color;
}

// The curve starts at 1.5, below the text curves, since a line needs less contrast than glyphs do.
const DynamicColor& outline() {
    static const DynamicColor color{
        .name = "outline",
        .palette = neutralVariantPalette,
        .tone = [](const S& s) { return byMode(s, 50, 60); },
        .background = highestSurface,
        .contrastCurve = ContrastCurve{1.5, 3, 4.5, 7},
    };
    return color;
}

// The first two ratios of 1 demand nothing, so the faint 80 and 30 can stand until the contrast
// level rises.
const DynamicColor& outlineVariant() {
    static const DynamicColor color{
        .name = "outlineVariant",
        .palette = neutralVariantPalette,
        .tone = [](const S& s) { return byMode(s, 80, 30); },
        .background = highestSurface,
        .contrastCurve = ContrastCurve{1, 1, 3, 4.5},
    };
    return color;
}

// Tone 0 is black whatever the hue, so the neutral palette has no visible effect, and neither mode
// nor contrast level matters.
const DynamicColor& shadow() {
    static const DynamicColor color{
        .name = "shadow",
        .palette = neutralPalette,
        .tone = [](const S&) { return 0.0; },
    };
    return color;
}

// Same rule as shadow(), kept as a role of its own so that the two can be told apart by name.
const DynamicColor& scrim() {
    static const DynamicColor color{
        .name = "scrim",
        .palette = neutralPalette,
        .tone = [](const S&) { return 0.0; },
    };
    return color;
}

// Shares primary()'s starting tones but has no background, curve or pair, so nothing here asks for
// it to move away from 40 or 80.
const DynamicColor& surfaceTint() {
    static const DynamicColor color{
        .name = "surfaceTint",
        .palette = primaryPalette,
        .tone = [](const S& s) { return byMode(s, 40, 80); },
        .isBackground = true,
    };
    return color;
}

// Primary.

namespace {
// Shared by both roles it names, so accent and container are held to one constraint. It calls both
// accessors, which is why the roles store this function and not its result: calling it while
// primary() is still being built would re-enter that initialisation. The pointers lead to static
// objects, so nobody frees them.
ToneDeltaPair primaryPair(const S&) {
    return {&primaryContainer(), &primary(), kAccentDelta, TonePolarity::Nearer, false};
}
}  // namespace

// The starting tones already meet the second ratio, 4.5, on highestSurface. In light mode tone 40
// on 87 gives (70.0 + 5) / (11.25 + 5), about 4.6; in dark mode 80 on 24 gives about 6.8. The
// light case has little slack, so a lighter accent or a darker surfaceDim would fall below it.
const DynamicColor& primary() {
    static const DynamicColor color{
        .name = "primary",
        .palette = primaryPalette,
        .tone = [](const S& s) { return byMode(s, 40, 80); },
        .isBackground = true,
        .background = highestSurface,
        .contrastCurve = kAccentContrast,
        .toneDeltaPair = primaryPair,
    };
    return color;
}

// Drawn on the accent, so the ratio is taken against primary() and the tones oppose it: 100 on 40
// in light mode, 20 on 80 in dark mode.
const DynamicColor& onPrimary() {
    static const DynamicColor color{
        .name = "onPrimary",
        .palette = primaryPalette,
        .tone = [](const S& s) { return byMode(s, 100, 20); },
        .background = [](const S&) -> const DynamicColor& { return primary(); },
        .contrastCurve = kContentContrast,
    };
    return color;
}

// Under Fidelity the tone comes from the seed and ignores the mode, so it can lie anywhere, even
// close to the surface. The background, curve and pair apply in both cases.
const DynamicColor& primaryContainer() {
    static const DynamicColor color{
        .name = "primaryContainer",
        .palette = primaryPalette,
        .tone =
            [](const S& s) {
                // Fidelity shows the seed itself as the container.
                return isFidelity(s) ? s.sourceColorHct.tone() : byMode(s, 90, 30);
            },
        .isBackground = true,
        .background = highestSurface,
        .contrastCurve = kContainerContrast,
        .toneDeltaPair = primaryPair,
    };
    return color;
}

// Fixed tones suit a container at 90 or 30, where 30 and 90 face each other at a ratio of about
// 7.2. A Fidelity container can have a middle tone that neither would suit, so the content tone is
// derived from the container's own.
const DynamicColor& onPrimaryContainer() {
    static const DynamicColor color{
        .name = "onPrimaryContainer",
        .palette = primaryPalette,
        .tone =
            [](const S& s) {
                // Calls the container's tone function directly, so this starting tone is based on
                // the container before its contrast curve or tone pair is considered.
                return isFidelity(s) ? DynamicColor::foregroundTone(primaryContainer().tone(s), 4.5)
                                     : byMode(s, 30, 90);
            },
        .background = [](const S&) -> const DynamicColor& { return primaryContainer(); },
        .contrastCurve = kSoftContentContrast,
    };
    return color;
}

// An accent for inverseSurface, so primary()'s tones are exchanged: 80 in light mode, where that
// surface is dark, and 40 in dark mode.
const DynamicColor& inversePrimary() {
    static const DynamicColor color{
        .name = "inversePrimary",
        .palette = primaryPalette,
        .tone = [](const S& s) { return byMode(s, 80, 40); },
        .background = [](const S&) -> const DynamicColor& { return inverseSurface(); },
        .contrastCurve = kAccentContrast,
    };
    return color;
}

// Secondary.

namespace {
// Same constraint as primaryPair, and likewise handed to the roles as a function so that neither
// accessor runs during the other's initialisation.
ToneDeltaPair secondaryPair(const S&) {
    return {&secondaryContainer(), &secondary(), kAccentDelta, TonePolarity::Nearer, false};
}
}  // namespace

// Differs from primary() only in palette and partner, so the same tones meet the same ratios.
const DynamicColor& secondary() {
    static const DynamicColor color{
        .name = "secondary",
        .palette = secondaryPalette,
        .tone = [](const S& s) { return byMode(s, 40, 80); },
        .isBackground = true,
        .background = highestSurface,
        .contrastCurve = kAccentContrast,
        .toneDeltaPair = secondaryPair,
    };
    return color;
}

// Measured against secondary(), the accent it is drawn on.
const DynamicColor& onSecondary() {
    static const DynamicColor color{
        .name = "onSecondary",
        .palette = secondaryPalette,
        .tone = [](const S& s) { return byMode(s, 100, 20); },
        .background = [](const S&) -> const DynamicColor& { return secondary(); },
        .contrastCurve = kContentContrast,
    };
    return color;
}

// Fidelity searches for a tone here instead of taking the seed's, because the aim is to show the
// secondary palette's own chroma. The walk starts at the usual 90 or 30, going darker in light
// mode and lighter in dark mode.
const DynamicColor& secondaryContainer() {
    static const DynamicColor color{
        .name = "secondaryContainer",
        .palette = secondaryPalette,
        .tone =
            [](const S& s) {
                const double initialTone = byMode(s, 90, 30);
                // Returning early keeps the search, which builds a colour per step, out of the
                // other variants.
                if (!isFidelity(s)) {
                    return initialTone;
                }
                // Step away from the surface until the container shows the palette's chroma.
                return findDesiredChromaByTone(s.secondaryPalette.hue(),
                                               s.secondaryPalette.chroma(), initialTone, !s.isDark);
            },
        .isBackground = true,
        .background = highestSurface,
        .contrastCurve = kContainerContrast,
        .toneDeltaPair = secondaryPair,
    };
    return color;
}

// Under Fidelity, reading the container's tone repeats its chroma search, so both roles start from
// the same value without storing it in the scheme.
const DynamicColor& onSecondaryContainer() {
    static const DynamicColor color{
        .name = "onSecondaryContainer",
        .palette = secondaryPalette,
        .tone =
            [](const S& s) {
                return isFidelity(s)
                           ? DynamicColor::foregroundTone(secondaryContainer().tone(s), 4.5)
                           : byMode(s, 30, 90);
            },
        .background = [](const S&) -> const DynamicColor& { return secondaryContainer(); },
        .contrastCurve = kSoftContentContrast,
    };
    return color;
}

// Tertiary.

namespace {
// Container first and accent second, in the same order as the primary and secondary pairs.
ToneDeltaPair tertiaryPair(const S&) {
    return {&tertiaryContainer(), &tertiary(), kAccentDelta, TonePolarity::Nearer, false};
}
}  // namespace

// Follows primary() in tones and curve, with the tertiary palette and its own pair.
const DynamicColor& tertiary() {
    static const DynamicColor color{
        .name = "tertiary",
        .palette = tertiaryPalette,
        .tone = [](const S& s) { return byMode(s, 40, 80); },
        .isBackground = true,
        .background = highestSurface,
        .contrastCurve = kAccentContrast,
        .toneDeltaPair = tertiaryPair,
    };
    return color;
}

// Measured against tertiary(), with white on 40 in light mode and 20 on 80 in dark mode.
const DynamicColor& onTertiary() {
    static const DynamicColor color{
        .name = "onTertiary",
        .palette = tertiaryPalette,
        .tone = [](const S& s) { return byMode(s, 100, 20); },
        .background = [](const S&) -> const DynamicColor& { return tertiary(); },
        .contrastCurve = kContentContrast,
    };
    return color;
}

// Fidelity takes the seed's tone but the tertiary palette's hue and chroma, so the container
// matches the seed in lightness and not in colour.
const DynamicColor& tertiaryContainer() {
    static const DynamicColor color{
        .name = "tertiaryContainer",
        .palette = tertiaryPalette,
        .tone =
            [](const S& s) {
                if (!isFidelity(s)) {
                    return byMode(s, 90, 30);
                }
                // The seed's tone in the tertiary palette, as measured once it is a real colour.
                return fixIfDisliked(s.tertiaryPalette.getHct(s.sourceColorHct.tone())).tone();
            },
        .isBackground = true,
        .background = highestSurface,
        .contrastCurve = kContainerContrast,
        .toneDeltaPair = tertiaryPair,
    };
    return color;
}

// Under Fidelity this sees the container's tone after fixIfDisliked, because it goes through the
// container's tone function and not the seed.
const DynamicColor& onTertiaryContainer() {
    static const DynamicColor color{
        .name = "onTertiaryContainer",
        .palette = tertiaryPalette,
        .tone =
            [](const S& s) {
                return isFidelity(s)
                           ? DynamicColor::foregroundTone(tertiaryContainer().tone(s), 4.5)
                           : byMode(s, 30, 90);
            },
        .background = [](const S&) -> const DynamicColor& { return tertiaryContainer(); },
        .contrastCurve = kSoftContentContrast,
    };
    return color;
}

// Error.

namespace {
// Holds error and its container to the same distance as the other accent pairs.
ToneDeltaPair errorPair(const S&) {
    return {&errorContainer(), &error(), kAccentDelta, TonePolarity::Nearer, false};
}
}  // namespace

// Uses the accent tones of primary(), so the contrast worked out there holds here too.
const DynamicColor& error() {
    static const DynamicColor color{
        .name = "error",
        .palette = errorPalette,
        .tone = [](const S& s) { return byMode(s, 40, 80); },
        .isBackground = true,
        .background = highestSurface,
        .contrastCurve = kAccentContrast,
        .toneDeltaPair = errorPair,
    };
    return color;
}

// Measured against error(), the accent it is drawn on.
const DynamicColor& onError() {
    static const DynamicColor color{
        .name = "onError",
        .palette = errorPalette,
        .tone = [](const S& s) { return byMode(s, 100, 20); },
        .background = [](const S&) -> const DynamicColor& { return error(); },
        .contrastCurve = kContentContrast,
    };
    return color;
}

// Has no Fidelity case: the seed does not influence its tone, which starts at 90 or 30 in every
// variant.
const DynamicColor& errorContainer() {
    static const DynamicColor color{
        .name = "errorContainer",
        .palette = errorPalette,
        .tone = [](const S& s) { return byMode(s, 90, 30); },
        .isBackground = true,
        .background = highestSurface,
        .contrastCurve = kContainerContrast,
        .toneDeltaPair = errorPair,
    };
    return color;
}

// With the container starting at 90 or 30 in all variants, fixed tones are enough and
// foregroundTone is not needed.
const DynamicColor& onErrorContainer() {
    static const DynamicColor color{
        .name = "onErrorContainer",
        .palette = errorPalette,
        .tone = [](const S& s) { return byMode(s, 30, 90); },
        .background = [](const S&) -> const DynamicColor& { return errorContainer(); },
        .contrastCurve = kSoftContentContrast,
    };
    return color;
}

// Fixed colours: the same in light and dark schemes.

namespace {
// The starting tones, 90 and 80, are already kAccentDelta apart with the first role the lighter,
// so the pair agrees with them as they stand. Unlike the accent pairs, these pass true as the last
// field.
ToneDeltaPair primaryFixedPair(const S&) {
    return {&primaryFixed(), &primaryFixedDim(), kAccentDelta, TonePolarity::Lighter, true};
}
ToneDeltaPair secondaryFixedPair(const S&) {
    return {&secondaryFixed(), &secondaryFixedDim(), kAccentDelta, TonePolarity::Lighter, true};
}
ToneDeltaPair tertiaryFixedPair(const S&) {
    return {&tertiaryFixed(), &tertiaryFixedDim(), kAccentDelta, TonePolarity::Lighter, true};
}
}  // namespace

// The tone function ignores the scheme, though the background still depends on the mode through
// highestSurface. The container curve asks nothing in its first two entries, so 90 stands there.
const DynamicColor& primaryFixed() {
    static const DynamicColor color{
        .name = "primaryFixed",
        .palette = primaryPalette,
        .tone = [](const S&) { return 90.0; },
        .isBackground = true,
        .background = highestSurface,
        .contrastCurve = kContainerContrast,
        .toneDeltaPair = primaryFixedPair,
    };
    return color;
}

// The darker partner, and the harder one for dark content to contrast with.
const DynamicColor& primaryFixedDim() {
    static const DynamicColor color{
        .name = "primaryFixedDim",
        .palette = primaryPalette,
        .tone = [](const S&) { return 80.0; },
        .isBackground = true,
        .background = highestSurface,
        .contrastCurve = kContainerContrast,
        .toneDeltaPair = primaryFixedPair,
    };
    return color;
}

// Has to be readable on both fixed tones, hence two backgrounds. Tone 10 gives about 10.1 on 80
// and 13.3 on 90, both above the 7 in the curve's second entry.
const DynamicColor& onPrimaryFixed() {
    static const DynamicColor color{
        .name = "onPrimaryFixed",
        .palette = primaryPalette,
        .tone = [](const S&) { return 10.0; },
        .background = [](const S&) -> const DynamicColor& { return primaryFixedDim(); },
        .secondBackground = [](const S&) -> const DynamicColor& { return primaryFixed(); },
        .contrastCurve = kContentContrast,
    };
    return color;
}

// Less contrast than onPrimaryFixed: tone 30 gives about 5.5 on 80 and 7.2 on 90, still above the
// softer curve's 4.5.
const DynamicColor& onPrimaryFixedVariant() {
    static const DynamicColor color{
        .name = "onPrimaryFixedVariant",
        .palette = primaryPalette,
        .tone = [](const S&) { return 30.0; },
        .background = [](const S&) -> const DynamicColor& { return primaryFixedDim(); },
        .secondBackground = [](const S&) -> const DynamicColor& { return primaryFixed(); },
        .contrastCurve = kSoftContentContrast,
    };
    return color;
}

// Same rule as primaryFixed() on the secondary palette; keep the tones of the three fixed families
// equal so that they look alike in weight.
const DynamicColor& secondaryFixed() {
    static const DynamicColor color{
        .name = "secondaryFixed",
        .palette = secondaryPalette,
        .tone = [](const S&) { return 90.0; },
        .isBackground = true,
        .background = highestSurface,
        .contrastCurve = kContainerContrast,
        .toneDeltaPair = secondaryFixedPair,
    };
    return color;
}

const DynamicColor& secondaryFixedDim() {
    static const DynamicColor color{
        .name = "secondaryFixedDim",
        .palette = secondaryPalette,
        .tone = [](const S&) { return 80.0; },
        .isBackground = true,
        .background = highestSurface,
        .contrastCurve = kContainerContrast,
        .toneDeltaPair = secondaryFixedPair,
    };
    return color;
}

// Lists the dim background first and the lighter one second, as onPrimaryFixed does.
const DynamicColor& onSecondaryFixed() {
    static const DynamicColor color{
        .name = "onSecondaryFixed",
        .palette = secondaryPalette,
        .tone = [](const S&) { return 10.0; },
        .background = [](const S&) -> const DynamicColor& { return secondaryFixedDim(); },
        .secondBackground = [](const S&) -> const DynamicColor& { return secondaryFixed(); },
        .contrastCurve = kContentContrast,
    };
    return color;
}

// Starts at 30 instead of 10, which together with the softer curve sets it below onSecondaryFixed
// in emphasis.
const DynamicColor& onSecondaryFixedVariant() {
    static const DynamicColor color{
        .name = "onSecondaryFixedVariant",
        .palette = secondaryPalette,
        .tone = [](const S&) { return 30.0; },
        .background = [](const S&) -> const DynamicColor& { return secondaryFixedDim(); },
        .secondBackground = [](const S&) -> const DynamicColor& { return secondaryFixed(); },
        .contrastCurve = kSoftContentContrast,
    };
    return color;
}

// Takes no Fidelity case, unlike tertiaryContainer, so the seed's tone has no part in it.
const DynamicColor& tertiaryFixed() {
    static const DynamicColor color{
        .name = "tertiaryFixed",
        .palette = tertiaryPalette,
        .tone = [](const S&) { return 90.0; },
        .isBackground = true,
        .background = highestSurface,
        .contrastCurve = kContainerContrast,
        .toneDeltaPair = tertiaryFixedPair,
    };
    return color;
}

// Its 80 and tertiaryFixed's 90 must stay kAccentDelta apart to agree with tertiaryFixedPair.
const DynamicColor& tertiaryFixedDim() {
    static const DynamicColor color{
        .name = "tertiaryFixedDim",
        .palette = tertiaryPalette,
        .tone = [](const S&) { return 80.0; },
        .isBackground = true,
        .background = highestSurface,
        .contrastCurve = kContainerContrast,
        .toneDeltaPair = tertiaryFixedPair,
    };
    return color;
}

// Names both fixed tones as backgrounds, since either may lie beneath it.
const DynamicColor& onTertiaryFixed() {
    static const DynamicColor color{
        .name = "onTertiaryFixed",
        .palette = tertiaryPalette,
        .tone = [](const S&) { return 10.0; },
        .background = [](const S&) -> const DynamicColor& { return tertiaryFixedDim(); },
        .secondBackground = [](const S&) -> const DynamicColor& { return tertiaryFixed(); },
        .contrastCurve = kContentContrast,
    };
    return color;
}

// The two backgrounds match those of onTertiaryFixed; only the tone and the curve are softer.
const DynamicColor& onTertiaryFixedVariant() {
    static const DynamicColor color{
        .name = "onTertiaryFixedVariant",
        .palette = tertiaryPalette,
        .tone = [](const S&) { return 30.0; },
        .background = [](const S&) -> const DynamicColor& { return tertiaryFixedDim(); },
        .secondBackground = [](const S&) -> const DynamicColor& { return tertiaryFixed(); },
        .contrastCurve = kSoftContentContrast,
    };
    return color;
}

}  // namespace talvir::color::roles
