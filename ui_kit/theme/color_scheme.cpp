/*
 * Carries a generated colour scheme over into the Qt type that QML can read. Each role is
 * converted from packed ARGB to a QColor and stored under the same name, with no colour altered on
 * the way. The scheme's palettes are not carried over, so tones outside the named roles cannot be
 * had from the result.
 */
#include "color_scheme.h"

#include "talvir/color/scheme.h"

namespace talvir::ui {

namespace {

// fromRgba keeps the alpha byte, whereas the QColor constructor that takes a QRgb ignores it and
// makes the colour opaque. It relies on Argb having QRgb's layout, with alpha in the top byte and
// then red, green and blue.
QColor qcolor(talvir::color::Argb argb) {
    return QColor::fromRgba(argb);
}

}  // namespace

TalvirColorScheme TalvirColorScheme::fromScheme(const talvir::color::Scheme& scheme) {
    // The colours start out as invalid QColors, so a role left out of the assignments below would
    // compile and reach QML as an invalid colour. A new role needs its line here as well as its
    // field and property in the header.
    TalvirColorScheme colors;
    colors.primary = qcolor(scheme.primary);
    colors.onPrimary = qcolor(scheme.onPrimary);
    colors.primaryContainer = qcolor(scheme.primaryContainer);
    colors.onPrimaryContainer = qcolor(scheme.onPrimaryContainer);
    colors.inversePrimary = qcolor(scheme.inversePrimary);
    colors.secondary = qcolor(scheme.secondary);
    colors.onSecondary = qcolor(scheme.onSecondary);
    colors.secondaryContainer = qcolor(scheme.secondaryContainer);
    colors.onSecondaryContainer = qcolor(scheme.onSecondaryContainer);
    colors.tertiary = qcolor(scheme.tertiary);
    colors.onTertiary = qcolor(scheme.onTertiary);
    colors.tertiaryContainer = qcolor(scheme.tertiaryContainer);
    colors.onTertiaryContainer = qcolor(scheme.onTertiaryContainer);
    colors.error = qcolor(scheme.error);
    colors.onError = qcolor(scheme.onError);
    colors.errorContainer = qcolor(scheme.errorContainer);
    colors.onErrorContainer = qcolor(scheme.onErrorContainer);
    colors.background = qcolor(scheme.background);
    colors.onBackground = qcolor(scheme.onBackground);
    colors.surface = qcolor(scheme.surface);
    colors.onSurface = qcolor(scheme.onSurface);
    colors.surfaceVariant = qcolor(scheme.surfaceVariant);
    colors.onSurfaceVariant = qcolor(scheme.onSurfaceVariant);
    colors.outline = qcolor(scheme.outline);
    colors.outlineVariant = qcolor(scheme.outlineVariant);
    colors.shadow = qcolor(scheme.shadow);
    colors.scrim = qcolor(scheme.scrim);
    colors.inverseSurface = qcolor(scheme.inverseSurface);
    colors.inverseOnSurface = qcolor(scheme.inverseOnSurface);
    colors.surfaceTint = qcolor(scheme.surfaceTint);
    colors.surfaceDim = qcolor(scheme.surfaceDim);
    colors.surfaceBright = qcolor(scheme.surfaceBright);
    colors.surfaceContainerLowest = qcolor(scheme.surfaceContainerLowest);
    colors.surfaceContainerLow = qcolor(scheme.surfaceContainerLow);
    colors.surfaceContainer = qcolor(scheme.surfaceContainer);
    colors.surfaceContainerHigh = qcolor(scheme.surfaceContainerHigh);
    colors.surfaceContainerHighest = qcolor(scheme.surfaceContainerHighest);
    colors.primaryFixed = qcolor(scheme.primaryFixed);
    colors.primaryFixedDim = qcolor(scheme.primaryFixedDim);
    colors.onPrimaryFixed = qcolor(scheme.onPrimaryFixed);
    colors.onPrimaryFixedVariant = qcolor(scheme.onPrimaryFixedVariant);
    colors.secondaryFixed = qcolor(scheme.secondaryFixed);
    colors.secondaryFixedDim = qcolor(scheme.secondaryFixedDim);
    colors.onSecondaryFixed = qcolor(scheme.onSecondaryFixed);
    colors.onSecondaryFixedVariant = qcolor(scheme.onSecondaryFixedVariant);
    colors.tertiaryFixed = qcolor(scheme.tertiaryFixed);
    colors.tertiaryFixedDim = qcolor(scheme.tertiaryFixedDim);
    colors.onTertiaryFixed = qcolor(scheme.onTertiaryFixed);
    colors.onTertiaryFixedVariant = qcolor(scheme.onTertiaryFixedVariant);
    // Returned by value with no link to the source scheme, which may be destroyed or changed
    // afterwards without affecting this copy.
    return colors;
}

}  // namespace talvir::ui
