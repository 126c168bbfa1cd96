#pragma once

#include "host_status.h"

namespace proctyl {

// The four states the status card tells apart, chosen in this order: the first test that holds
// wins, so a status that says "not installed" but "running" is not installed.
enum class ServerState { NotInstalled, Running, NotResponding, NotRunning };

inline ServerState serverStateOf(const HostStatus& status) {
    if (!status.installed)
        return ServerState::NotInstalled;
    if (status.running && status.responding)
        return ServerState::Running;
    if (status.running)
        return ServerState::NotResponding;
    return ServerState::NotRunning;
}

}  // namespace proctyl
