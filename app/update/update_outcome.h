#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "state/scheduler.h"

namespace proctyl {

// Period of the progress line's reads of update-status.json while an update runs.
inline constexpr state::Duration updateProgressInterval{2000};
// Wait between two reads of the outcome poll, and the number of reads after which it gives up.
inline constexpr state::Duration updatePollEvery{2000};
inline constexpr int updatePollLimit = 300;

// "done", "rolledBack" or "failed": the tool has finished with the update.
bool isUpdateEndStep(const std::optional<QString>& step);

// The step of one read of update-status.json (its "state"): none when the read gave nothing or the
// key is missing. A "state" that is not a text throws JsonTypeError.
std::optional<QString> progressStepOf(const std::optional<QJsonObject>& file);

}  // namespace proctyl
