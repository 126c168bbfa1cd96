/*
 * Maps the tone indices used in QML to enum values, and tones to icon names, with a fallback in
 * both steps.
 */
#include "tone.h"

namespace talvir::ui {

TalvirTone toneFromIndex(int index) {
    // Checked before the cast: 5 gives Info, while -1 and 6 give Neutral.
    return index >= 0 && index < kToneCount ? static_cast<TalvirTone>(index) : TalvirTone::Neutral;
}

QString toneIconName(TalvirTone tone) {
    switch (tone) {
        case TalvirTone::Success:
            return QStringLiteral("check_circle_outline");
        case TalvirTone::Warning:
            return QStringLiteral("warning_amber");
        case TalvirTone::Danger:
            return QStringLiteral("error_outline");
        // Without a default label, compilers can warn about a tone that has no case.
        case TalvirTone::Neutral:
        case TalvirTone::Primary:
        case TalvirTone::Info:
            break;
    }
    return QStringLiteral("info_outline");
}

}  // namespace talvir::ui
