#pragma once

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>

#include "app/host_cli/host_cli.h"
#include "state/scheduler.h"

namespace proctyl {

// Period of the progress line's reads of update-status.json while an update runs.
inline constexpr state::Duration updateProgressInterval{2000};
// Wait between two reads of the outcome poll, and the number of reads after which it gives up.
inline constexpr state::Duration updatePollEvery{2000};
inline constexpr int updatePollLimit = 300;

// "done", "rolledBack" or "failed": the tool has finished with the update.
bool isUpdateEndState(const std::optional<QString>& state);

// The "state" of one read of update-status.json: none when the read gave nothing or the key is
// missing. A "state" that is not a text throws JsonTypeError.
std::optional<QString> progressStateOf(const std::optional<QJsonObject>& file);

struct UpdateOutcome {
    // The last state read; none when no read found one.
    std::optional<QString> lastState;
    // False when a read found a file that is JSON but not of the known shape: the poll stopped
    // there and the outcome is unknown.
    bool understood = true;
};

// Reads update-status.json for the log folder `logDir` at once and then every `updatePollEvery`
// until it shows an end state or `updatePollLimit` reads have been made.
QCoro::Task<UpdateOutcome> pollUpdateOutcome(std::shared_ptr<HostCli> cli, QString logDir,
                                             state::Scheduler& scheduler);

}  // namespace proctyl
