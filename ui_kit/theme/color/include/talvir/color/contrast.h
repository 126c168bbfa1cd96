#pragma once

namespace talvir::color {

// Contrast ratio (1..21) between two tones, each clamped to 0..100.
double ratioOfTones(double toneA, double toneB);

// Contrast ratio between two relative luminances Y (0..100).
double ratioOfYs(double y1, double y2);

// The tone lighter than `tone` that reaches `ratio` against it, or -1 where none does (or
// where `tone` is outside 0..100). It lands 0.4 beyond the exact value so that rounding to an
// sRGB colour still keeps the ratio.
double lighterTone(double tone, double ratio);

// The darker counterpart of lighterTone().
double darkerTone(double tone, double ratio);

// As lighterTone(), but 100 where the ratio cannot be reached.
double lighterToneUnsafe(double tone, double ratio);

// As darkerTone(), but 0 where the ratio cannot be reached.
double darkerToneUnsafe(double tone, double ratio);

}  // namespace talvir::color
