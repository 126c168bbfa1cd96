#pragma once

#include <span>
#include <string_view>

#include "talvir/color/argb.h"
#include "talvir/color/dynamic_color.h"
#include "talvir/color/dynamic_scheme.h"
#include "talvir/color/tonal_palette.h"

namespace talvir::color {

// Every colour role of a generated scheme, resolved, with the palettes they come from.
struct Scheme {
    explicit Scheme(const DynamicScheme& scheme);

    Argb primary = 0;
    Argb onPrimary = 0;
    Argb primaryContainer = 0;
    Argb onPrimaryContainer = 0;
    Argb inversePrimary = 0;
    Argb secondary = 0;
    Argb onSecondary = 0;
    Argb secondaryContainer = 0;
    Argb onSecondaryContainer = 0;
    Argb tertiary = 0;
    Argb onTertiary = 0;
    Argb tertiaryContainer = 0;
    Argb onTertiaryContainer = 0;
    Argb error = 0;
    Argb onError = 0;
    Argb errorContainer = 0;
    Argb onErrorContainer = 0;
    Argb background = 0;
    Argb onBackground = 0;
    Argb surface = 0;
    Argb onSurface = 0;
    Argb surfaceVariant = 0;
    Argb onSurfaceVariant = 0;
    Argb outline = 0;
    Argb outlineVariant = 0;
    Argb shadow = 0;
    Argb scrim = 0;
    Argb inverseSurface = 0;
    Argb inverseOnSurface = 0;
    Argb surfaceTint = 0;
    Argb surfaceDim = 0;
    Argb surfaceBright = 0;
    Argb surfaceContainerLowest = 0;
    Argb surfaceContainerLow = 0;
    Argb surfaceContainer = 0;
    Argb surfaceContainerHigh = 0;
    Argb surfaceContainerHighest = 0;
    Argb primaryFixed = 0;
    Argb primaryFixedDim = 0;
    Argb onPrimaryFixed = 0;
    Argb onPrimaryFixedVariant = 0;
    Argb secondaryFixed = 0;
    Argb secondaryFixedDim = 0;
    Argb onSecondaryFixed = 0;
    Argb onSecondaryFixedVariant = 0;
    Argb tertiaryFixed = 0;
    Argb tertiaryFixedDim = 0;
    Argb onTertiaryFixed = 0;
    Argb onTertiaryFixedVariant = 0;

    TonalPalette primaryPalette;
    TonalPalette secondaryPalette;
    TonalPalette tertiaryPalette;
    TonalPalette neutralPalette;
    TonalPalette neutralVariantPalette;
    TonalPalette errorPalette;
};

// One role of a Scheme: its name, its field and the rule that resolves it.
struct SchemeRole {
    std::string_view name;
    Argb Scheme::*field;
    const DynamicColor& (*role)();
};

// All roles of a Scheme, in the order of its fields.
std::span<const SchemeRole> schemeRoles();

// The scheme whose primary keeps the seed's own chroma and whose containers its tone.
// contrastLevel runs from -1 (least) over 0 (standard) to 1 (most).
Scheme schemeFidelity(Argb seed, bool dark, double contrastLevel);

// The calm scheme of low chroma around the seed's hue.
Scheme schemeTonalSpot(Argb seed, bool dark, double contrastLevel);

}  // namespace talvir::color
