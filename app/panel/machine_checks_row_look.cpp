/*
 * Turns the checks' state into what their row displays, by way of summarizeChecks(): its text is
 * used as it is, and its tone is mapped to the kit's tone, which then decides both the colour and
 * the words for it.
 */
#include "machine_checks_row_look.h"

#include "app/l10n/tone_words.h"
#include "check_summary.h"

namespace proctyl {

namespace {

talvir::ui::TalvirTone kitTone(SummaryTone tone) {
    switch (tone) {
        case SummaryTone::Success:
            return talvir::ui::TalvirTone::Success;
        case SummaryTone::Warning:
            return talvir::ui::TalvirTone::Warning;
        case SummaryTone::Danger:
            return talvir::ui::TalvirTone::Danger;
        // Leaves the switch for the final return, which also covers a value outside the
        // enumeration.
        case SummaryTone::Neutral:
            break;
    }
    return talvir::ui::TalvirTone::Neutral;
}

}  // namespace

MachineChecksRowLook machineChecksRowLook(const state::AsyncValue<QList<HostCheck>>& checks,
                                          const HostL10n& l10n,
                                          const talvir::ui::TalvirPalette& palette) {
    const CheckSummary summary = summarizeChecks(checks, l10n);
    const talvir::ui::TalvirTone tone = kitTone(summary.tone);
    // The name reads as title, colon, summary, comma, tone words, so a listener also learns what
    // the colour tells. `checking` is taken from the run itself, not guessed from the tone.
    return {.summary = summary.text,
            .summaryColor = palette.tone(tone).foreground(),
            .accessibleName = l10n.text("checksTitle") + QStringLiteral(": ") + summary.text +
                              QStringLiteral(", ") + toneWords(tone, l10n),
            .checking = checks.isLoading()};
}

}  // namespace proctyl
