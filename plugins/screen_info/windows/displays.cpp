/*
 * Collects the desktop's monitors through a Win32 enumeration callback and turns them into the
 * JSON answer. DesktopMonitors gathers the records in physical pixels; DisplaysAnswer then orders
 * and scales them as plain data, without asking the system again.
 */
#include "displays.h"

#include <algorithm>
#include <cmath>

#include "channels/screen_info_protocol.h"
#include "channels/windows/wide_text.h"
#include "proctyl/embedding.h"

namespace proctyl::screen_info {

namespace {

constexpr double kLogicalDpi = 96.0;

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFOEXW info = {};
    // The size tells GetMonitorInfoW that this is the extended structure, so it fills in szDevice
    // too.
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info)) {
        reinterpret_cast<std::vector<Monitor>*>(list)->push_back(
            {plugin_text::Utf8FromWide(info.szDevice), info.rcMonitor,
             ProctylGetDpiForMonitor(monitor), (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
    }
    // TRUE goes on to the next monitor, so one whose information cannot be read is just left out.
    return TRUE;
}

double Logical(LONG physical, double scale) {
    // Rounds to the nearest whole pixel: 2560 at scale 1.5 is 1706.67 and gives 1707.
    return static_cast<double>(std::lround(physical / scale));
}

}  // namespace

std::vector<Monitor> DesktopMonitors() {
    std::vector<Monitor> monitors;
    // The enumeration finishes before the call returns, so the callback may write to this local
    // list.
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

plugin_json::Value DisplaysAnswer(std::vector<Monitor> monitors) {
    using plugin_json::Value;
    std::stable_partition(monitors.begin(), monitors.end(),
                          [](const Monitor& monitor) { return monitor.primary; });
    Value displays = Value::Array();
    for (const Monitor& monitor : monitors) {
        const double scale = monitor.dpi / kLogicalDpi;
        displays.Append(
            Value::Object()
                .Set(kNameKey, Value::String(monitor.name))
                .Set(kXKey, Value::Number(monitor.rect.left))
                .Set(kYKey, Value::Number(monitor.rect.top))
                .Set(kWidthKey,
                     Value::Number(Logical(monitor.rect.right - monitor.rect.left, scale)))
                .Set(kHeightKey,
                     Value::Number(Logical(monitor.rect.bottom - monitor.rect.top, scale)))
                .Set(kDevicePixelRatioKey, Value::Number(scale))
                .Set(kPrimaryKey, Value::Bool(monitor.primary)));
    }
    return displays;
}

}  // namespace proctyl::screen_info
