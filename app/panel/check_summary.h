#pragma once

#include <QList>
#include <QString>

#include "app/host_controller/host_check.h"
#include "app/l10n/host_l10n.h"
#include "state/async_value.h"

namespace proctyl {

// The tones a summary can take (the kit's tones of the same names).
enum class SummaryTone { Neutral, Success, Warning, Danger };

struct CheckSummary {
    QString text;
    SummaryTone tone = SummaryTone::Neutral;
    bool operator==(const CheckSummary&) const = default;
};

// The machine checks summed up in a few words: loading first, then a failed run, then the checks
// that failed, then the warnings, else ready. Levels are compared exactly, letter case included.
CheckSummary summarizeChecks(const state::AsyncValue<QList<HostCheck>>& checks,
                             const HostL10n& l10n);

}  // namespace proctyl
