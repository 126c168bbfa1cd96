#pragma once

#include <memory>

#include "host_cli.h"
#include "state/container.h"

namespace proctyl {

// The one bridge of the program, created on first use with the tool's path.
extern state::Provider<std::shared_ptr<HostCli>> hostCliProvider;

}  // namespace proctyl
