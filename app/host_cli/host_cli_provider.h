#pragma once

#include <QString>
#include <memory>

#include "host_cli.h"
#include "state/container.h"

namespace proctyl {

// Where the host tool is: beside the running control panel's executable (a test points it at the
// simulated tool).
extern state::Provider<QString> hostCliPathProvider;

// The one bridge of the program, created on first use with the tool's path. Every run carries the
// language holder's language of the moment it starts.
extern state::Provider<std::shared_ptr<HostCli>> hostCliProvider;

}  // namespace proctyl
