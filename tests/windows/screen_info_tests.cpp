// The screen-information plugin under Wine: one entry for each monitor Wine reports, its size in
// logical pixels at the prefix's DPI.
#include <algorithm>
#include <cmath>
#include <string>

#include "channels/screen_info_protocol.h"
#include "channels/windows/plugin_json.h"
#include "channels/windows/wide_text.h"
#include "groups.h"
#include "host_process.h"
#include "plugin_call.h"
#include "registry_value.h"

namespace {

using namespace proctyl::screen_info;
using proctyl::plugin_json::Value;

struct MonitorSeen {
    std::string name;
    RECT rect;
    bool primary;
};

// Appends one monitor to the vector whose address comes in `list`. cbSize must be that of the EX
// structure, since it tells Windows that there is room for the device name. Returning TRUE goes on
// to the next monitor.
BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFOEXW info = {};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(monitor, &info);
    reinterpret_cast<std::vector<MonitorSeen>*>(list)->push_back(
        {proctyl::plugin_text::Utf8FromWide(info.szDevice), info.rcMonitor,
         (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
    return TRUE;
}

// NaN is unequal to every number, itself included, so a member that is missing or not a number
// cannot match an expected value by chance, as a 0 could for x or y.
double NumberOf(const Value& display, const char* key) {
    const Value* member = display.Member(key);
    return member != nullptr && member->kind == Value::Kind::kNumber ? member->number : NAN;
}

// Asks the plugin for its displays, enumerates the monitors from the test process, and compares
// the two lists entry by entry.
void DisplaysAreWinesMonitors(Check& check, DWORD dpi) {
    // Declared before the host, so it is destroyed after it: the DPI is put back only once the
    // host object is gone, on the early returns too.
    ScopedRegistryValue setting(kDesktopKey, kDpiValue);
    setting.SetDword(dpi);
    HostProcess host({});
    HWND window = host.WaitForWindow();
    if (!check.Expect(window != nullptr, "the host opens its window")) {
        return;
    }
    const MethodAnswer answer = CallPlugin(host, host.FindView(window), kChannel, kDisplaysMethod);
    const std::optional<Value> displays = proctyl::plugin_json::Parse(answer.value);
    if (!check.Expect(answer.kind == "success" && displays && displays->kind == Value::Kind::kArray,
                      "a list of displays")) {
        return;
    }
    std::vector<MonitorSeen> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    // Without this check, two empty lists would agree and the test would pass having compared
    // nothing.
    check.Expect(!monitors.empty(), "Wine reports a monitor");
    // The primary display comes first.
    std::stable_partition(monitors.begin(), monitors.end(),
                          [](const MonitorSeen& monitor) { return monitor.primary; });
    check.ExpectEqual(displays->items.size(), monitors.size(), "one display for each monitor");
    // At 144 dpi the ratio is 1.5, so a monitor 1920 pixels wide is expected to be 1280 logical
    // pixels. At 120 dpi it is 1.25, and 1366 / 1.25 = 1092.8 rounds to 1093. The x and y below
    // are compared undivided.
    const double ratio = dpi / 96.0;
    // Differing lengths have already been reported above; the shorter one bounds the loop so that
    // neither list is read past its end.
    for (size_t i = 0; i < std::min(monitors.size(), displays->items.size()); ++i) {
        const MonitorSeen& monitor = monitors[i];
        const Value& display = displays->items[i];
        const std::string which = " of display " + std::to_string(i);
        const Value* name = display.Member(kNameKey);
        check.ExpectEqual(name != nullptr ? name->text : "-", monitor.name, "name" + which);
        check.ExpectEqual(NumberOf(display, kXKey), double(monitor.rect.left), "x" + which);
        check.ExpectEqual(NumberOf(display, kYKey), double(monitor.rect.top), "y" + which);
        check.ExpectEqual(NumberOf(display, kWidthKey),
                          std::round((monitor.rect.right - monitor.rect.left) / ratio),
                          "logical width" + which);
        check.ExpectEqual(NumberOf(display, kHeightKey),
                          std::round((monitor.rect.bottom - monitor.rect.top) / ratio),
                          "logical height" + which);
        check.ExpectEqual(NumberOf(display, kDevicePixelRatioKey), ratio, "pixel ratio" + which);
        const Value* primary = display.Member(kPrimaryKey);
        check.Expect(primary != nullptr && primary->kind == Value::Kind::kBool &&
                         primary->boolean == monitor.primary,
                     "primary" + which);
    }
    if (check.Failed()) {
        PrintLog(host.Log());
    }
    host.Close(window);
}

void OtherMethodsAreNotImplemented(Check& check) {
    HostProcess host({});
    HWND window = host.WaitForWindow();
    if (!check.Expect(window != nullptr, "the host opens its window")) {
        return;
    }
    // The same channel as in the displays test, with only the method name changed.
    check.ExpectEqual(CallPlugin(host, host.FindView(window), kChannel, "display").kind,
                      std::string("not_implemented"), "answer");
    host.Close(window);
}

}  // namespace

std::vector<TestCase> ScreenInfoTests() {
    std::vector<TestCase> cases;
    // These give pixel ratios of 1, 1.25 and 1.5. The lambda copies `dpi`, because the case runs
    // after the loop variable is gone.
    for (const DWORD dpi : {96ul, 120ul, 144ul}) {
        cases.push_back({"displays are Wine's monitors at dpi " + std::to_string(dpi),
                         [dpi](Check& check) { DisplaysAreWinesMonitors(check, dpi); }});
    }
    cases.push_back({"other methods are not implemented", OtherMethodsAreNotImplemented});
    return cases;
}
