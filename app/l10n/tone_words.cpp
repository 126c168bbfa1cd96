/*
 * Maps a tone to its words in the given language; a tone without words leaves the switch and gives
 * an empty string.
 */
#include "tone_words.h"

namespace proctyl {

QString toneWords(talvir::ui::TalvirTone tone, const HostL10n& l10n) {
    using talvir::ui::TalvirTone;
    switch (tone) {
        case TalvirTone::Success:
            return l10n.text("toneSuccess");
        case TalvirTone::Warning:
            return l10n.text("toneWarning");
        case TalvirTone::Danger:
            return l10n.text("toneDanger");
        case TalvirTone::Neutral:
            return l10n.text("toneNeutral");
        // Named instead of left to a default, so the compiler can warn about an enumerator added
        // later.
        case TalvirTone::Primary:
        case TalvirTone::Info:
            break;
    }
    return {};
}

}  // namespace proctyl
