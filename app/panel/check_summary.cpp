#include "check_summary.h"

namespace proctyl {

CheckSummary summarizeChecks(const state::AsyncValue<QList<HostCheck>>& checks,
                             const HostL10n& l10n) {
    if (checks.isLoading())
        return {l10n.text("checksLoading"), SummaryTone::Neutral};
    if (checks.hasError())
        return {l10n.text("checksFailed"), SummaryTone::Warning};
    int failed = 0;
    int warned = 0;
    for (const HostCheck& check : checks.value().value_or(QList<HostCheck>())) {
        if (check.level == u"fail")
            ++failed;
        if (check.level == u"warn")
            ++warned;
    }
    if (failed == 1)
        return {l10n.text("checksOneProblem"), SummaryTone::Danger};
    if (failed > 1)
        return {l10n.text("checksProblems").arg(failed), SummaryTone::Danger};
    if (warned == 1)
        return {l10n.text("checksOneWarning"), SummaryTone::Warning};
    if (warned > 1)
        return {l10n.text("checksWarnings").arg(warned), SummaryTone::Warning};
    return {l10n.text("checksReady"), SummaryTone::Success};
}

}  // namespace proctyl
