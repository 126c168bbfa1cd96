#pragma once

namespace talvir::color {

struct DynamicColor;

// Which of a pair of roles sits nearer its background in tone.
enum class TonePolarity {
    Darker,   // roleA is the darker one
    Lighter,  // roleA is the lighter one
    Nearer,   // roleA is nearer the background
    Farther,  // roleA is farther from the background
};

// Two roles whose tones must stay at least `delta` apart, e.g. a container and its accent.
struct ToneDeltaPair {
    const DynamicColor* roleA = nullptr;
    const DynamicColor* roleB = nullptr;
    double delta = 0;
    TonePolarity polarity = TonePolarity::Nearer;
    // Whether both move out of the awkward tones 50..59 together, rather than only the one in it.
    bool stayTogether = false;
};

}  // namespace talvir::color
