#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "app/host_cli/host_cli.h"

namespace state {
class ContainerCore;
}

namespace proctyl {

struct UpdateOutcome {
    // The last step read (the file's "state"); none when no read found one.
    std::optional<QString> lastStep;
    // False when a read found a file that is JSON but not of the known shape: the poll stopped
    // there and the outcome is unknown.
    bool understood = true;
};

// Whether the status's log folder names a progress file at all (updateStatusPathFor): without
// one, nothing is read for the progress line and the run's end is read from the status.
bool namesProgressFile(const QString& logDir);

// The end of a run with no progress file to tell it: "done" when a status read of its own finds
// the server on `latest` now, "failed" when on another version; not understood when there is no
// `latest` to compare with or the read fails.
QCoro::Task<UpdateOutcome> outcomeFromStatus(std::shared_ptr<HostCli> cli,
                                             std::optional<QString> latest);

// One read of update-status.json for the progress line.
struct ProgressRead {
    bool found = false;  // the read gave an object
    std::optional<QString> step;
    bool understood = true;  // false: JSON of a shape we do not know; it tells nothing
};
QCoro::Task<ProgressRead> readProgress(std::shared_ptr<HostCli> cli, QString logDir);

// Reads update-status.json for the log folder `logDir` at once and then every `updatePollEvery`
// of the clock of `container` until it shows an end step or `updatePollLimit` reads have been
// made. The container is held weakly: once it has ended, the poll ends with what it has read.
QCoro::Task<UpdateOutcome> pollUpdateOutcome(std::shared_ptr<HostCli> cli, QString logDir,
                                             std::weak_ptr<state::ContainerCore> container);

}  // namespace proctyl
