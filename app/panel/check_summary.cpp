/*
 * Condenses a run of machine checks into one text and one tone, trying the cases from most to
 * least pressing so that the first match hides those after it.
 */
#include "check_summary.h"

namespace proctyl {

CheckSummary summarizeChecks(const state::AsyncValue<QList<HostCheck>>& checks,
                             const HostL10n& l10n) {
    // Asked before the error and the value, so nothing kept from an earlier run shows while a new
    // one is under way.
    if (checks.isLoading())
        return {.text = l10n.text("checksLoading"), .tone = SummaryTone::Neutral};
    if (checks.hasError())
        return {.text = l10n.text("checksFailed"), .tone = SummaryTone::Warning};
    int failed = 0;
    int warned = 0;
    for (const HostCheck& check : checks.value().value_or(QList<HostCheck>())) {
        if (check.level == u"fail")
            ++failed;
        if (check.level == u"warn")
            ++warned;
    }
    // One failure with three warnings gives the one-problem text: warnings are left out while
    // anything failed.
    if (failed == 1)
        return {.text = l10n.text("checksOneProblem"), .tone = SummaryTone::Danger};
    if (failed > 1)
        return {.text = l10n.text("checksProblems").arg(failed), .tone = SummaryTone::Danger};
    if (warned == 1)
        return {.text = l10n.text("checksOneWarning"), .tone = SummaryTone::Warning};
    if (warned > 1)
        return {.text = l10n.text("checksWarnings").arg(warned), .tone = SummaryTone::Warning};
    return {.text = l10n.text("checksReady"), .tone = SummaryTone::Success};
}

}  // namespace proctyl
