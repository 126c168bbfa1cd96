// The projection onto a second monitor, in a session of two (wine_session.sh with
// PROCTYL_WINE_XVFB set to two X screens joined by Xinerama: Wine then has two monitors, which
// Xvfb lays both at the origin of the desktop, so the second one overlaps the first).
#include <vector>

#include "panel_groups.h"
#include "panel_world.h"

namespace {

struct MonitorSeen {
    RECT rect;
    bool primary;
};

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info)) {
        reinterpret_cast<std::vector<MonitorSeen>*>(list)->push_back(
            {info.rcMonitor, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
    }
    return TRUE;
}

std::vector<MonitorSeen> Monitors() {
    std::vector<MonitorSeen> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

std::string Describe(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " +
           std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top);
}

bool SameRect(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != 0;
}

struct Search {
    DWORD process;
    HWND besides;
    HWND found = nullptr;
};

BOOL CALLBACK LookAt(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && window != search->besides && IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// A shown top-level window of the panel's process other than the panel's own.
HWND OtherWindowOf(const PanelRun& panel) {
    Search search{panel.ProcessId(), panel.Window()};
    EnumWindows(LookAt, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// What the panel says in one language.
struct Texts {
    std::string language;
    std::string running;
    std::string here;
};

// Opens the menu of the project button and chooses its first row (the other monitor); the
// projection's window once it shows, or nullptr.
HWND ProjectOntoTheOther(Check& check, PanelRun& panel, const std::string& row,
                         const Texts& texts) {
    const auto page = panel.WaitForView(
        [](const ViewDescription& shown) { return shown.Named("address-project") != nullptr; });
    const ViewItem* project = page ? page->Named("address-project") : nullptr;
    if (!check.Expect(project != nullptr, "the address card offers the projection")) {
        return nullptr;
    }
    panel.Click(*project);
    const auto menu = panel.WaitForView([](const ViewDescription& shown) {
        return shown.Named("projection-display-1") != nullptr;
    });
    const ViewItem* other = menu ? menu->Named("projection-display-0") : nullptr;
    const ViewItem* here = menu ? menu->Named("projection-display-1") : nullptr;
    SaveShot(panel,
             L"projection-menu-" + std::wstring(texts.language.begin(), texts.language.end()));
    check.ExpectEqual(other ? other->text : "(no menu)", row, "the menu's first row");
    check.ExpectEqual(here ? here->text : "(no menu)", texts.here, "the menu's last row");
    if (other == nullptr) {
        return nullptr;
    }
    panel.Click(*other);
    HWND projection = nullptr;
    WaitUntil([&] { return (projection = OtherWindowOf(panel)) != nullptr; }, 10000);
    return projection;
}

void ProjectsOntoTheSecondMonitorBesideThePanel(Check& check, const Texts& texts) {
    const std::vector<MonitorSeen> monitors = Monitors();
    if (!check.Expect(monitors.size() == 2,
                      "Wine has two monitors here (" + std::to_string(monitors.size()) + ")")) {
        return;
    }
    const RECT second = monitors.at(0).primary ? monitors.at(1).rect : monitors.at(0).rect;
    PanelCase world(check);
    PrepareRunningServer(world);
    world.WriteFile(L"profile\\.talvir-proctyl-lang", texts.language);
    PanelRun panel(world.Launch());
    if (!StartAndWaitForTitle(world, panel, texts.running)) {
        return;
    }
    const RECT before = WindowRect(panel.Window());
    const std::string label = "Display2 — " + std::to_string(second.right - second.left) + " × " +
                              std::to_string(second.bottom - second.top);
    HWND projection = ProjectOntoTheOther(check, panel, label, texts);
    if (!check.Expect(projection != nullptr, "a window of its own shows the projection")) {
        return;
    }
    check.Expect(SameRect(WindowRect(projection), second),
                 "it covers the second monitor: " + Describe(WindowRect(projection)) + " against " +
                     Describe(second));
    // A tool window: no taskbar button, no entry of its own in Alt+Tab.
    const LONG_PTR extended = GetWindowLongPtrW(projection, GWL_EXSTYLE);
    check.Expect((extended & WS_EX_TOOLWINDOW) != 0 && (extended & WS_EX_APPWINDOW) == 0,
                 "it is a tool window, not an application window");
    check.Expect((GetWindowLongPtrW(projection, GWL_STYLE) & WS_CAPTION) != WS_CAPTION,
                 "it has no caption");
    const DPI_AWARENESS awareness =
        GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(projection));
    check.Expect(awareness == DPI_AWARENESS_PER_MONITOR_AWARE,
                 "it is aware of each monitor's DPI (" + std::to_string(awareness) + ")");
    // The panel stays where it was, out of full screen and usable.
    check.Expect(SameRect(WindowRect(panel.Window()), before),
                 "the panel's window keeps its rectangle: " + Describe(WindowRect(panel.Window())) +
                     " against " + Describe(before));
    const auto panelShown = panel.WaitForView(
        [](const ViewDescription& shown) { return shown.Named("projection-stop") != nullptr; });
    check.Expect(panelShown && panelShown->Named("projection-page") == nullptr &&
                     StatusTitle(*panelShown) == texts.running,
                 "the panel shows its status and Stop projecting, no page over it");

    // The code on the screen, black on white (the projection lies over the panel's corner: Xvfb
    // lays both monitors at the desktop's origin).
    ScreenImage shot = CaptureScreen(second);
    WaitUntil(
        [&] {
            shot = CaptureScreen(second);
            return shot.Count(second, 0x000000) > 0;
        },
        5000);
    shot.SaveBmp(ShotFolder() + L"\\projection-second-monitor-" +
                 std::wstring(texts.language.begin(), texts.language.end()) + L".bmp");
    const int black = shot.Count(second, 0x000000);
    const int white = shot.Count(second, 0xFFFFFF);
    const int all = (second.right - second.left) * (second.bottom - second.top);
    check.Expect(black > all / 20 && black + white > all * 9 / 10,
                 "the second monitor shows the page and its code (" + std::to_string(black) +
                     " black, " + std::to_string(white) + " white of " + std::to_string(all) + ")");

    // Stop projecting: the window goes.
    if (panelShown && panelShown->Named("projection-stop")) {
        panel.Click(*panelShown->Named("projection-stop"));
        check.Expect(WaitUntil([&] { return !IsWindow(projection); }, 10000),
                     "Stop projecting closes the projection's window");
    }

    // Once more, then the panel closes: the projection goes with it.
    projection = ProjectOntoTheOther(check, panel, label, texts);
    if (!check.Expect(projection != nullptr, "the projection shows again")) {
        return;
    }
    check.Expect(panel.Close(), "closing the panel ends the program while it projects");
    check.Expect(!IsWindow(projection), "the projection's window is gone with the panel");
}

}  // namespace

std::vector<TestCase> TwoMonitorTests() {
    std::vector<TestCase> cases;
    for (const proctyl::Language& language : proctyl::languages) {
        cases.push_back({"projects onto the second monitor beside the panel, closes with it (" +
                             std::string(language.name) + ")",
                         [&language](Check& check) {
                             ProjectsOntoTheSecondMonitorBesideThePanel(
                                 check, {std::string(language.code),
                                         CatalogueText(language, "statusRunningTitle"),
                                         CatalogueText(language, "projectThisScreen")});
                         }});
    }
    return cases;
}
