/*
 * Looks up the colours for the theme in effect at an object and hands them out by role. The result
 * is a copy, so after a change of theme of() has to be called again.
 */
#include "look_colours.h"

#include "theme/theme.h"

namespace proctyl {

LookColours LookColours::of(const QObject* context) {
    const talvir::ui::TalvirTheme theme = talvir::ui::TalvirTheme::of(context);
    const talvir::ui::TalvirPalette palette = talvir::ui::TalvirPalette::of(theme);
    return {.primary = theme.color.primary,
            .error = theme.color.error,
            .outline = theme.color.outline,
            .warning = palette.tone(talvir::ui::TalvirTone::Warning).foreground()};
}

QColor LookColours::operator[](LookColour colour) const {
    switch (colour) {
        case LookColour::Primary:
            return primary;
        case LookColour::Error:
            return error;
        case LookColour::Outline:
            return outline;
        case LookColour::Warning:
            return warning;
    }
    // Reached only by a value outside the enumeration.
    return outline;
}

}  // namespace proctyl
