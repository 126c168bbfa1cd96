// The projection page: full screen on the window's monitor through the Win32 window-control
// plugin, and back to the exact rectangle the window had.
#include "panel_groups.h"
#include "panel_world.h"

namespace {

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Gives the position and the size, not two corners: a window at 57,41 that is 800 wide and 900
// high reads "57,41 800x900".
std::string Describe(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " +
           std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top);
}

// Without the projection's button the case ends, since nothing after it could work. Later checks
// do not end it, so Escape and the way back are still tried after one of them fails.
void FillsTheMonitorAndComesBack(Check& check) {
    PanelCase world(check);
    PrepareRunningServer(world);
    PanelRun panel(world.Launch());
    if (!StartAndWaitForTitle(world, panel, kRunningTitle)) {
        return;
    }
    HWND window = panel.Window();
    // Somewhere the person moved it to, not where it opened.
    SetWindowPos(window, nullptr, 57, 41, 800, 900, SWP_NOZORDER | SWP_NOACTIVATE);
    // Read back from the window, because the system or the host may have adjusted the requested
    // rectangle.
    const RECT before = WindowRect(window);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    // Asked after the move, so it is the monitor the window is on now. rcMonitor is the whole
    // monitor, taskbar included, which full screen has to cover.
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);

    // Described after the move, because Click goes to the item's place on the screen and an older
    // description would give the place it had before.
    const auto page = panel.WaitForView(
        [](const ViewDescription& shown) { return shown.Named("address-project") != nullptr; });
    const ViewItem* project = page ? page->Named("address-project") : nullptr;
    if (!check.Expect(project != nullptr, "the address card offers the projection")) {
        return;
    }
    panel.Click(*project);
    const bool full =
        WaitUntil([&] { return SameRect(WindowRect(window), monitor.rcMonitor); }, 10000);
    check.Expect(full, "the window covers its monitor: " + Describe(WindowRect(window)) +
                           " against " + Describe(monitor.rcMonitor));
    // An item can be in the scene before it has a size, and the pixel count below needs its area.
    const auto projected = panel.WaitForView([](const ViewDescription& shown) {
        const ViewItem* qr = shown.Named("projection-qr");
        return qr != nullptr && qr->width > 0;
    });
    const ViewItem* address = projected ? projected->Named("projection-address") : nullptr;
    check.ExpectEqual(address != nullptr ? address->text : "", std::string("192.0.2.10:8080"),
                      "the projected address");
    if (projected) {
        check.Expect(projected->width == monitor.rcMonitor.right - monitor.rcMonitor.left,
                     "the page is as wide as the monitor");
        // The QR code's modules black on white, on the screen itself, once it is painted.
        const ViewItem* qr = projected->Named("projection-qr");
        const RECT code = {static_cast<LONG>(qr->x), static_cast<LONG>(qr->y),
                           static_cast<LONG>(qr->x + qr->width),
                           static_cast<LONG>(qr->y + qr->height)};
        const ScreenImage shot = SaveShot(panel, L"projection");
        const int black = shot.Count(code, 0x000000);
        const int white = shot.Count(code, 0xFFFFFF);
        const int all = (code.right - code.left) * (code.bottom - code.top);
        // One grey pixel from smoothing or scaling makes the sum smaller than the area. The second
        // half rejects a blank white square: a code of 300 by 300 pixels has 90000, of which more
        // than 9000 must be black.
        check.Expect(black + white == all && black > all / 10,
                     "every pixel of the code is black or white (" + std::to_string(black) +
                         " black, " + std::to_string(white) + " white of " + std::to_string(all) +
                         ")");
    }

    panel.PressKey(VK_ESCAPE);
    // All four edges have to match, so a window that comes back at the right size but in another
    // place fails.
    const bool back = WaitUntil([&] { return SameRect(WindowRect(window), before); }, 10000);
    check.Expect(back, "Escape gives the window its rectangle back: " +
                           Describe(WindowRect(window)) + " against " + Describe(before));
    // The rectangle alone does not show that the projection was left, so its page has to go from
    // the scene as well, and the title is read from that later description.
    const auto closed = panel.WaitForView(
        [](const ViewDescription& shown) { return shown.Named("projection-page") == nullptr; });
    check.Expect(closed && StatusTitle(*closed) == kRunningTitle, "the main page is back");
}

}  // namespace

std::vector<TestCase> ProjectionTests() {
    return {
        {"fills the monitor and comes back to the exact rectangle", FillsTheMonitorAndComesBack},
    };
}
