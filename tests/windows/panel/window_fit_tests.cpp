// The panel on the small screens of school laptops, each a Wine virtual desktop of its own with
// a taskbar: the window opens inside the room beside the taskbar, as wide as asked where that
// fits, and the view fills it.
#include <cmath>

#include "panel_groups.h"
#include "panel_world.h"
#include "registry_value.h"

namespace {

// A Wine virtual desktop of `width` x `height` with its taskbar, for this thread and the panels
// it starts; Wine creates it with the first use, at the size the registry gives for its name.
class SmallDesktop {
public:
    SmallDesktop(const std::wstring& name, int width, int height)
        : name_(name),
          size_(L"Software\\Wine\\Explorer\\Desktops", name),
          shell_(L"Software\\Wine\\Explorer\\Desktops\\" + name, L"EnableShell") {
        size_.SetString(std::to_wstring(width) + L"x" + std::to_wstring(height));
        shell_.SetDword(1);
        before_ = GetThreadDesktop(GetCurrentThreadId());
        desktop_ = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        switched_ = desktop_ != nullptr && SetThreadDesktop(desktop_);
    }
    ~SmallDesktop() {
        if (switched_) {
            SetThreadDesktop(before_);
        }
        if (desktop_ != nullptr) {
            CloseDesktop(desktop_);
        }
    }
    SmallDesktop(const SmallDesktop&) = delete;
    SmallDesktop& operator=(const SmallDesktop&) = delete;

    bool Switched() const { return switched_; }
    const std::wstring& Name() const { return name_; }

private:
    std::wstring name_;
    ScopedRegistryValue size_;
    ScopedRegistryValue shell_;
    HDESK before_ = nullptr;
    HDESK desktop_ = nullptr;
    bool switched_ = false;
};

struct Screen {
    const wchar_t* desktop;
    int width;
    int height;
    DWORD dpi;
    const proctyl::Language* language;
};

void OpensInsideTheWorkArea(Check& check, const Screen& screen) {
    ScopedRegistryValue dpi(kDesktopKey, kDpiValue);
    dpi.SetDword(screen.dpi);
    SmallDesktop desktop(screen.desktop, screen.width, screen.height);
    if (!check.Expect(desktop.Switched(), "this thread is on the small desktop")) {
        return;
    }
    PanelCase world(check);
    PrepareRunningServer(world);
    const proctyl::Language& language = *screen.language;
    world.WriteFile(L"profile\\.talvir-proctyl-lang", std::string(language.code));
    PanelLaunch launch = world.Launch();
    launch.desktop = desktop.Name();
    PanelRun panel(launch);
    if (!StartAndWaitForTitle(world, panel, CatalogueText(language, "statusRunningTitle"))) {
        return;
    }
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(panel.Window(), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT work = monitor.rcWork;
    const RECT window = WindowRect(panel.Window());
    const auto text = [](const RECT& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
               std::to_string(r.right) + "," + std::to_string(r.bottom);
    };
    check.Expect(monitor.rcMonitor.right - monitor.rcMonitor.left == screen.width &&
                     monitor.rcMonitor.bottom - monitor.rcMonitor.top == screen.height,
                 "the monitor is the small screen: " + text(monitor.rcMonitor));
    check.Expect(work.bottom < monitor.rcMonitor.bottom,
                 "a taskbar takes the bottom: " + text(work));
    check.Expect(window.left >= work.left && window.top >= work.top && window.right <= work.right &&
                     window.bottom <= work.bottom,
                 "the window " + text(window) + " lies inside the work area " + text(work));
    const double scale = screen.dpi / 96.0;
    check.ExpectEqual(window.right - window.left, static_cast<LONG>(760 * scale),
                      "the window's width, as asked");
    check.ExpectEqual(window.bottom - window.top, work.bottom - work.top,
                      "the window's height, the work area's");
    // The footer comes a frame after the status card.
    const auto view = panel.WaitForView(
        [](const ViewDescription& shown) { return shown.Named("footer-links") != nullptr; });
    RECT client = {};
    GetClientRect(panel.Window(), &client);
    check.Expect(view && std::abs(view->width - client.right) < 1 &&
                     std::abs(view->height - client.bottom) < 1,
                 "the view fills the window");
    check.Expect(view && view->Named("footer-links") != nullptr, "the footer's links are there");
    SaveShot(panel, std::wstring(L"panel-fit-") + screen.desktop + L"-" + WideCode(language));
}

}  // namespace

std::vector<TestCase> WindowFitTests() {
    // The small screens in the list's first and last language, the scaled one in each.
    std::vector<Screen> screens = {
        {L"fit1366x768", 1366, 768, 96, &proctyl::languages.front()},
        {L"fit1280x720", 1280, 720, 96, &proctyl::languages.back()},
    };
    for (const proctyl::Language& language : proctyl::languages) {
        screens.push_back({L"fit1920x1080at144", 1920, 1080, 144, &language});
    }
    std::vector<TestCase> cases;
    for (const Screen& screen : screens) {
        const std::string name = std::to_string(screen.width) + " x " +
                                 std::to_string(screen.height) + " at " +
                                 std::to_string(screen.dpi) + " dpi, " +
                                 std::string(screen.language->code) + ": inside the work area";
        cases.push_back({name, [screen](Check& check) { OpensInsideTheWorkArea(check, screen); }});
    }
    return cases;
}
