#pragma once

#include <QCoroTask>
#include <QStringList>

#include "app/host_cli/cli_result.h"
#include "app/host_cli/host_cli.h"
#include "state/ref.h"

namespace proctyl {

// One run of the host tool that only reads (the status, the machine checks, the update check),
// for the build `ref` of its holder. The run is stopped (its process killed) as soon as its
// outcome can no longer be shown, when the build is discarded, and once it has taken `limit`; a
// run stopped at its limit fails with CliTimeoutException like any failed read. Commands and the
// update itself are never run this way: stopping them could leave the server half way.
QCoro::Task<CliResult> runReading(state::Ref ref, HostCli& cli, QStringList arguments,
                                  state::Duration limit);

}  // namespace proctyl
