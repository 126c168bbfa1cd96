#pragma once

#include "talvir/color/dynamic_color.h"

// The colour roles of a scheme and the rules that give each its tone.
namespace talvir::color::roles {

// The surface that the accents are checked against: the dimmest on light schemes, the
// brightest on dark ones.
const DynamicColor& highestSurface(const DynamicScheme& scheme);

const DynamicColor& background();
const DynamicColor& onBackground();
const DynamicColor& surface();
const DynamicColor& surfaceDim();
const DynamicColor& surfaceBright();
const DynamicColor& surfaceContainerLowest();
const DynamicColor& surfaceContainerLow();
const DynamicColor& surfaceContainer();
const DynamicColor& surfaceContainerHigh();
const DynamicColor& surfaceContainerHighest();
const DynamicColor& onSurface();
const DynamicColor& surfaceVariant();
const DynamicColor& onSurfaceVariant();
const DynamicColor& inverseSurface();
const DynamicColor& inverseOnSurface();
const DynamicColor& outline();
const DynamicColor& outlineVariant();
const DynamicColor& shadow();
const DynamicColor& scrim();
const DynamicColor& surfaceTint();

const DynamicColor& primary();
const DynamicColor& onPrimary();
const DynamicColor& primaryContainer();
const DynamicColor& onPrimaryContainer();
const DynamicColor& inversePrimary();

const DynamicColor& secondary();
const DynamicColor& onSecondary();
const DynamicColor& secondaryContainer();
const DynamicColor& onSecondaryContainer();

const DynamicColor& tertiary();
const DynamicColor& onTertiary();
const DynamicColor& tertiaryContainer();
const DynamicColor& onTertiaryContainer();

const DynamicColor& error();
const DynamicColor& onError();
const DynamicColor& errorContainer();
const DynamicColor& onErrorContainer();

const DynamicColor& primaryFixed();
const DynamicColor& primaryFixedDim();
const DynamicColor& onPrimaryFixed();
const DynamicColor& onPrimaryFixedVariant();
const DynamicColor& secondaryFixed();
const DynamicColor& secondaryFixedDim();
const DynamicColor& onSecondaryFixed();
const DynamicColor& onSecondaryFixedVariant();
const DynamicColor& tertiaryFixed();
const DynamicColor& tertiaryFixedDim();
const DynamicColor& onTertiaryFixed();
const DynamicColor& onTertiaryFixedVariant();

// The tone nearest `tone`, stepping in whole tones (down if byDecreasingTone, else up), whose
// colour comes close to the palette's chroma; used where a container should stay colourful.
double findDesiredChromaByTone(double hue, double chroma, double tone, bool byDecreasingTone);

}  // namespace talvir::color::roles
