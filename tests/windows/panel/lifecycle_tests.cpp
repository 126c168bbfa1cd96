// The engine inside the Win32 host: keyboard focus reaches the view, and closing the window ends
// the engine and the program, leaving no run of the tool behind.
#include <algorithm>
#include <string>

#include "panel_groups.h"
#include "panel_world.h"

namespace {

// Presses Tab once and then polls descriptions of the page until an item reports the focus. The
// running title is awaited first, so the key goes to a page that already shows the server's state
// and its controls.
void KeyboardFocusReachesTheView(Check& check) {
    PanelCase world(check);
    PrepareRunningServer(world);
    PanelRun panel(world.Launch());
    if (!StartAndWaitForTitle(world, panel, kRunningTitle)) {
        return;
    }
    panel.PressKey(VK_TAB);
    const auto view = panel.WaitForView([](const ViewDescription& shown) {
        return std::any_of(shown.items.begin(), shown.items.end(),
                           [](const ViewItem& item) { return item.active_focus; });
    });
    // The wait ends on a flag of one listed item, while this reads the description's own name for
    // the focused item. That name must not be empty, or the footer check below would pass without
    // having looked at anything.
    check.Expect(view.has_value() && !view->active_focus_item.empty(),
                 "Tab puts the focus on a control of the page");
    if (view) {
        // A substring search, so the footer's link is recognised even when its name is only part
        // of the text.
        check.Expect(
            view->active_focus_item.find("host-language") == std::string::npos,
            "the first control in reading order, not the footer: " + view->active_focus_item);
    }
}

void ClosingEndsTheEngineAndLeavesNoRunBehind(Check& check) {
    PanelCase world(check);
    PrepareRunningServer(world);
    // The first read answers, every later one hangs: a read is in flight when the window closes.
    world.WriteFile(L"server\\scenario.json",
                    R"({"status": [{}, {"delayMs": 100000000}, {"delayMs": 100000000}]})");
    PanelRun panel(world.Launch());
    if (!StartAndWaitForTitle(world, panel, kRunningTitle)) {
        return;
    }
    // Counts afresh on each call, by the panel's process id, because it is asked both while the
    // panel runs and after it has ended.
    const auto tool_runs = [&] {
        return RunningChildren(panel.ProcessId(), L"talvir-proctyl.exe");
    };
    // Without a run seen in flight here, the final count of zero would prove nothing about
    // closing.
    const bool hung = WaitUntil([&] { return tool_runs() > 0; }, 15000);
    check.Expect(hung, "a status read hangs while the window is open");
    // Closing comes before the exit code is read, and the children are counted last, with up to 5
    // seconds to disappear.
    check.Expect(panel.Close(), "closing the window ends the program");
    check.ExpectEqual(panel.ExitCode(), static_cast<DWORD>(0), "exit code");
    check.Expect(WaitUntil([&] { return tool_runs() == 0; }, 5000),
                 "no run of the tool is left: " + std::to_string(tool_runs()));
}

// The top-level windows of the panel's class on the desktop, shown or not.
int PanelWindows() {
    int count = 0;
    // The callback has to be a plain function pointer, so the lambda captures nothing and the
    // counter's address travels through the LPARAM.
    EnumWindows(
        [](HWND window, LPARAM counted) -> BOOL {
            // A longer class name is cut to 63 characters and so cannot equal the shorter name
            // compared below.
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (std::wstring(name) == L"TalvirProctylHostWindow") {
                ++*reinterpret_cast<int*>(counted);
            }
            // TRUE keeps the enumeration going; stopping at the first match would hide a second
            // panel window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// Runs two panels with the same launch settings: the second has to end with 0 while the first
// keeps its process and gets its window back.
void SecondStartBringsTheFirstForward(Check& check) {
    PanelCase world(check);
    PrepareRunningServer(world);
    PanelRun first(world.Launch());
    if (!StartAndWaitForTitle(world, first, kRunningTitle)) {
        return;
    }
    // Minimised first, so that coming forward is a change the test can observe; otherwise the
    // first window might be in front already.
    ShowWindow(first.Window(), SW_MINIMIZE);
    if (!check.Expect(WaitUntil([&] { return IsIconic(first.Window()) != FALSE; }, 5000),
                      "the first panel is minimised")) {
        return;
    }
    PanelRun second(world.Launch());
    check.Expect(second.Started(), "the second start runs");
    check.Expect(WaitUntil([&] { return second.HasEnded(); }, 15000),
                 "the second start ends by itself");
    check.ExpectEqual(second.ExitCode(), static_cast<DWORD>(0), "the second start's exit code");
    check.Expect(WaitUntil(
                     [&] {
                         // Both conditions are needed, since a hidden window is not iconic either.
                         return IsIconic(first.Window()) == FALSE &&
                                IsWindowVisible(first.Window()) != FALSE;
                     },
                     5000),
                 "the first panel's window is restored");
    check.Expect(WaitUntil([&] { return GetForegroundWindow() == first.Window(); }, 5000),
                 "the first panel's window is in front");
    // Counted once the second process has ended. Hidden windows and other processes' windows count
    // too, so a panel left on the desktop by another run would make this 2.
    check.ExpectEqual(PanelWindows(), 1, "panel windows on the desktop");
    check.Expect(!first.HasEnded(), "the first panel goes on");
    SaveShot(first, L"second-start-brings-the-first-forward");
}

// The bundle unpacked without its qml folder: the panel cannot make its page. It ends by itself
// with exit code 1 and one line on standard error, instead of running on with no window and
// reading the status every 5 seconds.
void WithoutItsQmlFolderThePanelEndsWithOneLine(Check& check) {
    PanelCase world(check);
    PrepareRunningServer(world);
    const std::wstring bundle = world.Folder() + L"\\bundle";
    if (!check.Expect(CopyBundleWithout(bundle, L"qml"), "a bundle without qml\\")) {
        return;
    }
    PanelLaunch launch = world.Launch(bundle);
    // Standard error goes to a file in the case's folder, which is read back below by its relative
    // name.
    launch.standard_error = world.Folder() + L"\\stderr.txt";
    PanelRun panel(launch);
    check.Expect(panel.Started(), "the panel starts");
    // The exit code and the error file are read only after the process has ended, when both are
    // final.
    const bool ended = WaitUntil([&] { return panel.HasEnded(); }, 30000);
    if (!check.Expect(ended, "the panel ends by itself")) {
        return;
    }
    check.ExpectEqual(panel.ExitCode(), static_cast<DWORD>(1), "exit code");
    const std::string error = world.ReadFile(L"stderr.txt");
    const std::string start = "Failed to create the main page: ";
    // Exactly one newline, and that as the last character: the prefix, a reason and "\n" pass,
    // while a second line makes the count 2 and fails.
    check.Expect(!error.empty() && error.compare(0, start.size(), start) == 0 &&
                     std::count(error.begin(), error.end(), '\n') == 1 && error.back() == '\n',
                 "one line on standard error: " + error);
}

}  // namespace

std::vector<TestCase> LifecycleTests() {
    return {
        {"keyboard focus reaches the view", KeyboardFocusReachesTheView},
        {"closing ends the engine and leaves no run of the tool behind",
         ClosingEndsTheEngineAndLeavesNoRunBehind},
        {"a second start brings the first panel forward and ends",
         SecondStartBringsTheFirstForward},
        {"without its qml folder the panel ends with one line",
         WithoutItsQmlFolderThePanelEndsWithOneLine},
    };
}
