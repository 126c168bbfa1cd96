// The panel at the display's DPI: the window opens scaled and Qt draws the page at the same
// scale, at the screen's resolution.
#include <cmath>

#include "panel_groups.h"
#include "panel_world.h"
#include "registry_value.h"

namespace {

// What one run measured: the window's rectangle on the screen, the device pixel ratio, and sizes
// taken from the view's description, which are in physical pixels like the client area they are
// compared with.
struct Drawn {
    RECT window = {};
    double ratio = 0;
    double view_width = 0;
    double brand_bar_height = 0;
    double title_height = 0;
};

// Runs the panel once at the given DPI, saves a screenshot under the name in shot and returns the
// measurements, or nullopt when the panel did not get as far as showing its title and brand bar.
std::optional<Drawn> OpenAt(Check& check, DWORD dpi, const std::wstring& shot) {
    // The DPI is set before the panel starts, so the new process finds it in place; declared
    // first, this object is also destroyed last, after the panel.
    ScopedRegistryValue setting(kDesktopKey, kDpiValue);
    setting.SetDword(dpi);
    PanelCase world(check);
    PrepareRunningServer(world);
    PanelRun panel(world.Launch());
    if (!StartAndWaitForTitle(world, panel, kRunningTitle)) {
        return std::nullopt;
    }
    const auto view = panel.Describe();
    const ViewItem* bar = view ? view->Named("brand-bar") : nullptr;
    const ViewItem* title = view ? view->Named("status-title") : nullptr;
    if (!check.Expect(bar != nullptr && title != nullptr, "the brand bar and the title show")) {
        return std::nullopt;
    }
    SaveShot(panel, shot);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    RECT client = {};
    GetClientRect(panel.Window(), &client);
    // Qt sizes its window in whole logical pixels: at 1.5 the page may be half a pixel off.
    check.Expect(
        std::abs(view->width - client.right) < 1 && std::abs(view->height - client.bottom) < 1,
        "the view fills the window: " + std::to_string(view->width) + " x " +
            std::to_string(view->height) + " in " + std::to_string(client.right) + " x " +
            std::to_string(client.bottom));
    return Drawn{WindowRect(panel.Window()), view->device_pixel_ratio, view->width, bar->height,
                 title->height};
}

void DrawnAtTheDisplaysScale(Check& check) {
    const auto normal = OpenAt(check, 96, L"panel-96dpi");
    const auto large = OpenAt(check, 144, L"panel-144dpi");
    // The checks below compare the two runs, so both are needed.
    if (!normal || !large) {
        return;
    }
    const RECT n = normal->window;
    const RECT l = large->window;
    check.Expect(n.left == 10 && n.top == 10 && n.right - n.left == 760 && n.bottom - n.top == 820,
                 "at 96 dpi the window is 760 x 820 at 10, 10");
    // 144 / 96 = 1.5, and position and size both scale: 10 becomes 15, 760 becomes 1140 and 820
    // becomes 1230.
    check.Expect(
        l.left == 15 && l.top == 15 && l.right - l.left == 1140 && l.bottom - l.top == 1230,
        "at 144 dpi the window is 1140 x 1230 at 15, 15");
    // 1.0 and 1.5 have exact binary forms, so these need no tolerance.
    check.ExpectEqual(normal->ratio, 1.0, "device pixel ratio at 96 dpi");
    check.ExpectEqual(large->ratio, 1.5, "device pixel ratio at 144 dpi");
    // The same logical layout, 1.5 times as many pixels.
    check.Expect(std::abs(large->brand_bar_height - 1.5 * normal->brand_bar_height) <= 1,
                 "the brand bar is 1.5 times as tall (" + std::to_string(normal->brand_bar_height) +
                     " and " + std::to_string(large->brand_bar_height) + ")");
    // The tolerance of 1.5 is one logical pixel at 144 dpi: a title 20 high at 96 dpi may be 28.5
    // to 31.5 here.
    check.Expect(std::abs(large->title_height - 1.5 * normal->title_height) <= 1.5,
                 "the title's line is 1.5 times as tall (" + std::to_string(normal->title_height) +
                     " and " + std::to_string(large->title_height) + ")");
}

}  // namespace

std::vector<TestCase> DpiTests() {
    return {
        {"drawn at the display's scale at 96 and 144 dpi", DrawnAtTheDisplaysScale},
    };
}
