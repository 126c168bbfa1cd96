#pragma once

#include "host_status.h"

namespace proctyl {

// The four conditions of the server that the status card tells apart, chosen in this order: the
// first test that holds wins, so a status that says "not installed" but "running" is not
// installed.
enum class ServerCondition { NotInstalled, Running, NotResponding, NotRunning };

inline ServerCondition serverConditionOf(const HostStatus& status) {
    if (!status.installed)
        return ServerCondition::NotInstalled;
    if (status.running && status.responding)
        return ServerCondition::Running;
    if (status.running)
        return ServerCondition::NotResponding;
    return ServerCondition::NotRunning;
}

}  // namespace proctyl
