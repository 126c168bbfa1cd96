/*
 * Resolves a seed colour into a flat set of ARGB roles. The seed functions convert the ARGB to
 * HCT, build a dynamic scheme of the chosen variant and pass it to the constructor, which copies
 * the palettes and then fills the colour fields by walking one table. That table ties a role's
 * name to its field and to the function that yields its dynamic colour, and callers can walk it
 * too.
 */
#include "talvir/color/scheme.h"

#include <array>

#include "talvir/color/color_roles.h"

namespace talvir::color {

namespace {

// A row's field and role function must belong together: a mismatched pair still compiles, since
// the rows share the same types, and would put one role's colour in another's field. The array
// size is deduced, so a new row needs no count changed. A colour field without a row is not
// written by the constructor's loop.
constexpr auto kRoles = std::to_array<SchemeRole>({
    {"primary", &Scheme::primary, roles::primary},
    {"onPrimary", &Scheme::onPrimary, roles::onPrimary},
    {"primaryContainer", &Scheme::primaryContainer, roles::primaryContainer},
    {"onPrimaryContainer", &Scheme::onPrimaryContainer, roles::onPrimaryContainer},
    {"inversePrimary", &Scheme::inversePrimary, roles::inversePrimary},
    {"secondary", &Scheme::secondary, roles::secondary},
    {"onSecondary", &Scheme::onSecondary, roles::onSecondary},
    {"secondaryContainer", &Scheme::secondaryContainer, roles::secondaryContainer},
    {"onSecondaryContainer", &Scheme::onSecondaryContainer, roles::onSecondaryContainer},
    {"tertiary", &Scheme::tertiary, roles::tertiary},
    {"onTertiary", &Scheme::onTertiary, roles::onTertiary},
    {"tertiaryContainer", &Scheme::tertiaryContainer, roles::tertiaryContainer},
    {"onTertiaryContainer", &Scheme::onTertiaryContainer, roles::onTertiaryContainer},
    {"error", &Scheme::error, roles::error},
    {"onError", &Scheme::onError, roles::onError},
    {"errorContainer", &Scheme::errorContainer, roles::errorContainer},
    {"onErrorContainer", &Scheme::onErrorContainer, roles::onErrorContainer},
    {"background", &Scheme::background, roles::background},
    {"onBackground", &Scheme::onBackground, roles::onBackground},
    {"surface", &Scheme::surface, roles::surface},
    {"onSurface", &Scheme::onSurface, roles::onSurface},
    {"surfaceVariant", &Scheme::surfaceVariant, roles::surfaceVariant},
    {"onSurfaceVariant", &Scheme::onSurfaceVariant, roles::onSurfaceVariant},
    {"outline", &Scheme::outline, roles::outline},
    {"outlineVariant", &Scheme::outlineVariant, roles::outlineVariant},
    {"shadow", &Scheme::shadow, roles::shadow},
    {"scrim", &Scheme::scrim, roles::scrim},
    {"inverseSurface", &Scheme::inverseSurface, roles::inverseSurface},
    {"inverseOnSurface", &Scheme::inverseOnSurface, roles::inverseOnSurface},
    {"surfaceTint", &Scheme::surfaceTint, roles::surfaceTint},
    {"surfaceDim", &Scheme::surfaceDim, roles::surfaceDim},
    {"surfaceBright", &Scheme::surfaceBright, roles::surfaceBright},
    {"surfaceContainerLowest", &Scheme::surfaceContainerLowest, roles::surfaceContainerLowest},
    {"surfaceContainerLow", &Scheme::surfaceContainerLow, roles::surfaceContainerLow},
    {"surfaceContainer", &Scheme::surfaceContainer, roles::surfaceContainer},
    {"surfaceContainerHigh", &Scheme::surfaceContainerHigh, roles::surfaceContainerHigh},
    {"surfaceContainerHighest", &Scheme::surfaceContainerHighest, roles::surfaceContainerHighest},
    {"primaryFixed", &Scheme::primaryFixed, roles::primaryFixed},
    {"primaryFixedDim", &Scheme::primaryFixedDim, roles::primaryFixedDim},
    {"onPrimaryFixed", &Scheme::onPrimaryFixed, roles::onPrimaryFixed},
    {"onPrimaryFixedVariant", &Scheme::onPrimaryFixedVariant, roles::onPrimaryFixedVariant},
    {"secondaryFixed", &Scheme::secondaryFixed, roles::secondaryFixed},
    {"secondaryFixedDim", &Scheme::secondaryFixedDim, roles::secondaryFixedDim},
    {"onSecondaryFixed", &Scheme::onSecondaryFixed, roles::onSecondaryFixed},
    {"onSecondaryFixedVariant", &Scheme::onSecondaryFixedVariant, roles::onSecondaryFixedVariant},
    {"tertiaryFixed", &Scheme::tertiaryFixed, roles::tertiaryFixed},
    {"tertiaryFixedDim", &Scheme::tertiaryFixedDim, roles::tertiaryFixedDim},
    {"onTertiaryFixed", &Scheme::onTertiaryFixed, roles::onTertiaryFixed},
    {"onTertiaryFixedVariant", &Scheme::onTertiaryFixedVariant, roles::onTertiaryFixedVariant},
});

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run and callers may
// keep it.
std::span<const SchemeRole> schemeRoles() {
    return kRoles;
}

// The palettes are copied out of the dynamic scheme, so the result does not depend on the lifetime
// of the argument.
Scheme::Scheme(const DynamicScheme& scheme)
    : primaryPalette(scheme.primaryPalette),
      secondaryPalette(scheme.secondaryPalette),
      tertiaryPalette(scheme.tertiaryPalette),
      neutralPalette(scheme.neutralPalette),
      neutralVariantPalette(scheme.neutralVariantPalette),
      errorPalette(scheme.errorPalette) {
    // Row order does not affect the colours: a role that depends on a background works that tone
    // out again from the dynamic scheme and never reads a field filled earlier in this loop.
    for (const SchemeRole& role : kRoles) {
        this->*role.field = role.role().getArgb(scheme);
    }
}

// The contrast level goes through untouched; below zero, roles with a background are set to just
// the ratio their curve asks for.
Scheme schemeFidelity(Argb seed, bool dark, double contrastLevel) {
    return Scheme(fidelityDynamicScheme(Hct::fromArgb(seed), dark, contrastLevel));
}

Scheme schemeTonalSpot(Argb seed, bool dark, double contrastLevel) {
    return Scheme(tonalSpotDynamicScheme(Hct::fromArgb(seed), dark, contrastLevel));
}

}  // namespace talvir::color
