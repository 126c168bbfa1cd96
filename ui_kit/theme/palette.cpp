/*
 * Supplies the foreground, background and border colours of each tone. light() fills an array
 * indexed by tone, deriving only the Primary entry from its argument. of() prefers the theme's own
 * palette and otherwise builds the light one, and tone() reads from the array.
 */
#include "palette.h"

#include <cmath>

#include "theme.h"

namespace talvir::ui {

namespace {

QColor withAlpha(QColor color, double alpha) {
    // Rounds instead of cutting off: 0.25 * 255 = 63.75 becomes 64, not 63, and 0.08 gives 20.
    color.setAlpha(static_cast<int>(std::lround(alpha * 255)));
    return color;
}

}  // namespace

TalvirPalette TalvirPalette::light(QColor primary) {
    TalvirPalette palette;
    palette.border_ = QColor(0xE2E8F0);
    palette.muted_ = QColor(0x64748B);
    auto set = [&palette](TalvirTone tone, QColor foreground, QColor background, QColor border) {
        palette.tones_[static_cast<std::size_t>(tone)] = {foreground, background, border};
    };
    set(TalvirTone::Neutral, QColor(0x334155), QColor(0xF1F5F9), QColor(0xE2E8F0));
    set(TalvirTone::Primary, primary, withAlpha(primary, 0.08), withAlpha(primary, 0.25));
    set(TalvirTone::Success, QColor(0x047857), QColor(0xECFDF5), QColor(0xA7F3D0));
    set(TalvirTone::Warning, QColor(0xB45309), QColor(0xFFFBEB), QColor(0xFDE68A));
    set(TalvirTone::Danger, QColor(0xB91C1C), QColor(0xFEF2F2), QColor(0xFECACA));
    set(TalvirTone::Info, QColor(0x0369A1), QColor(0xF0F9FF), QColor(0xBAE6FD));
    return palette;
}

TalvirPalette TalvirPalette::of(const TalvirTheme& theme) {
    // A theme's palette replaces the derived one as a whole; the two are not merged.
    return theme.palette ? *theme.palette : light(theme.color.primary);
}

TalvirPalette TalvirPalette::of(const QObject* context) {
    return of(TalvirTheme::of(context));
}

TalvirToneColors TalvirPalette::tone(TalvirTone tone) const {
    return tones_[static_cast<std::size_t>(tone)];
}

TalvirToneColors TalvirPalette::tone(int tone) const {
    return this->tone(toneFromIndex(tone));
}

}  // namespace talvir::ui
