#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "channels/windows/plugin_json.h"

namespace proctyl::screen_info {

// One monitor as Win32 reports it to a process aware of each monitor's DPI.
struct Monitor {
    std::string name;  // the display device, UTF-8
    RECT rect;         // physical pixels, desktop coordinates
    UINT dpi;
    bool primary;
};

// Every monitor of the desktop, in the system's order.
std::vector<Monitor> DesktopMonitors();

// The "displays" answer: the primary monitor first, then the others in their order. Sizes are in
// logical pixels at each monitor's own scale; the origin stays the monitor's desktop position, as
// the UI toolkit places its screens on Windows, so monitors of different scales neither overlap
// nor leave gaps.
plugin_json::Value DisplaysAnswer(std::vector<Monitor> monitors);

}  // namespace proctyl::screen_info
