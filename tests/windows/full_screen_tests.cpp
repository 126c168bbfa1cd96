// The window-control plugin on the host's top-level window under Wine: full screen covers the
// window's monitor without caption and frame, and off brings back exactly the rectangle, style
// and placement from before.
#include <string>

#include "channels/window_control_protocol.h"
#include "groups.h"
#include "host_process.h"
#include "plugin_call.h"
#include "rect_text.h"
#include "registry_value.h"
#include "test_engine_protocol.h"

namespace {

using namespace proctyl::window_control;

// With this set the test engine holds back the first frame until a test asks for it, so the host's
// window stays hidden.
const std::pair<std::wstring, std::wstring> kHoldFrames = {test_engine::kHoldFramesVariable, L"1"};

// Everything full screen changes and off must bring back.
struct WindowShape {
    RECT rect;
    LONG_PTR style;
    LONG_PTR extended_style;
    WINDOWPLACEMENT placement;
};

// Takes a snapshot from outside the host's process; two snapshots are compared field by field in
// ExpectShape.
WindowShape ShapeOf(HWND window) {
    WindowShape shape = {};
    GetWindowRect(window, &shape.rect);
    shape.style = GetWindowLongPtrW(window, GWL_STYLE);
    shape.extended_style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    // GetWindowPlacement requires the length to be filled in beforehand.
    shape.placement.length = sizeof(shape.placement);
    GetWindowPlacement(window, &shape.placement);
    return shape;
}

RECT MonitorRect(HWND window) {
    MONITORINFO monitor = {};
    // GetMonitorInfoW fails unless the size is set first.
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    // This is the whole monitor, including the part a taskbar takes from the work area.
    return monitor.rcMonitor;
}

std::string FullScreenArguments(bool on) {
    return std::string("{\"fullScreen\":") + (on ? "true" : "false") + "}";
}

// A host with its window and view, and the plugin's channel.
class FullScreenFixture {
public:
    // The members are initialized in the order of their declaration: the host starts, then its
    // window is awaited, then the view is looked up in that window. With frames held the fixture
    // must not wait for visibility, because the window shows only after a frame is requested.
    explicit FullScreenFixture(Check& check, bool hold_frames = false)
        : check_(check),
          host_({.environment = hold_frames
                                    ? std::vector{kHoldFrames}
                                    : std::vector<std::pair<std::wstring, std::wstring>>{}}),
          window_(host_.WaitForWindow()),
          view_(window_ != nullptr ? host_.FindView(window_) : nullptr) {
        ready_ = check.Expect(window_ != nullptr && view_ != nullptr, "the host opens its window");
        if (ready_ && !hold_frames) {
            ready_ = check.Expect(WaitUntil([this] { return IsWindowVisible(window_) != FALSE; }),
                                  "the window is shown");
        }
    }
    // Runs while the host member still exists, so its log can be read. The Check belongs to the
    // whole case, so any earlier failure in the case prints the log as well.
    ~FullScreenFixture() {
        if (check_.Failed()) {
            PrintLog(host_.Log());
        }
    }

    bool Ready() const { return ready_; }
    HWND Window() const { return window_; }
    HWND View() const { return view_; }
    HostProcess& Host() { return host_; }

    // The default arguments are the JSON text null, for methods that take none.
    MethodAnswer Call(std::string_view method, std::string_view arguments = "null") {
        return CallPlugin(host_, view_, kChannel, method, arguments);
    }

    // Returns whether the plugin answered with success, so callers can skip shape checks that
    // would only repeat the failure.
    bool SetFullScreen(bool on) {
        const MethodAnswer answer = Call(kSetFullScreenMethod, FullScreenArguments(on));
        return check_.ExpectEqual(Described(answer), std::string("success null"),
                                  "setFullScreen's answer");
    }

    // Covering the monitor, without caption or frame, the view filling it.
    void ExpectFullScreen(const char* when) {
        const std::string what = std::string(" (") + when + ")";
        // The window's monitor is looked up again at each call, so the expected rectangle is that
        // of the monitor the window is on now.
        check_.ExpectEqual(ShapeOf(window_).rect, MonitorRect(window_),
                           "covers its monitor" + what);
        const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
        // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so a leftover border alone
        // fails this check too.
        check_.Expect((style & (WS_CAPTION | WS_THICKFRAME)) == 0, "no caption, no frame" + what);
        check_.ExpectEqual(RectInParent(view_, window_), ClientRect(window_),
                           "the view fills the window" + what);
    }

    void ExpectShape(const WindowShape& expected, const char* when) {
        const std::string what = std::string(" (") + when + ")";
        const WindowShape shape = ShapeOf(window_);
        check_.ExpectEqual(shape.rect, expected.rect, "rectangle" + what);
        check_.ExpectEqual(shape.style, expected.style, "style" + what);
        check_.ExpectEqual(shape.extended_style, expected.extended_style, "extended style" + what);
        // Of the placement only the show state and the normal rectangle are compared; the flags
        // and the minimized and maximized positions are not.
        check_.ExpectEqual(shape.placement.showCmd, expected.placement.showCmd,
                           "show state" + what);
        check_.ExpectEqual(shape.placement.rcNormalPosition, expected.placement.rcNormalPosition,
                           "normal rectangle" + what);
        check_.ExpectEqual(RectInParent(view_, window_), ClientRect(window_),
                           "the view fills the window" + what);
    }

private:
    Check& check_;
    HostProcess host_;
    HWND window_;
    HWND view_;
    bool ready_ = false;
};

// Holds the frames so that the call surely arrives before the first one; the answer must neither
// wait for the window nor show it.
void EnsureInitializedAnswersBeforeTheWindowIsShown(Check& check) {
    FullScreenFixture fixture(check, true);
    if (!fixture.Ready()) {
        return;
    }
    check.ExpectEqual(Described(fixture.Call(kEnsureInitializedMethod)),
                      std::string("success null"), "answer");
    check.Expect(!IsWindowVisible(fixture.Window()), "the window is still hidden");
}

enum class Setup { kAsOpened, kMovedAndResized, kMaximized };

// `dpi` is written to the registry before the host starts, and 96 stands for a scale of 1.
struct RestoreCase {
    const char* name;
    Setup setup;
    DWORD dpi;
};

void FullScreenCoversTheMonitorAndOffRestores(Check& check, const RestoreCase& restore) {
    // Declared before the fixture, so the value is set when the host starts and this object is
    // destroyed only after the host's.
    ScopedRegistryValue dpi(kDesktopKey, kDpiValue);
    dpi.SetDword(restore.dpi);
    FullScreenFixture fixture(check);
    if (!fixture.Ready()) {
        return;
    }
    HWND window = fixture.Window();
    // The maximized case is moved as well, so it has a known normal rectangle to return to: from
    // 123, 87 to 764, 590.
    if (restore.setup != Setup::kAsOpened) {
        SetWindowPos(window, nullptr, 123, 87, 641, 503, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Read before maximizing, because GetWindowRect gives the maximized rectangle afterwards.
    const RECT normal = ShapeOf(window).rect;
    if (restore.setup == Setup::kMaximized) {
        // SendMessageW returns only after the host has handled the command, so the state can be
        // checked right away.
        SendMessageW(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        check.Expect(IsZoomed(window), "maximized first");
    }
    // Taken after the setup, so for a maximized window the shape to come back to is the maximized
    // one, style bit included.
    const WindowShape before = ShapeOf(window);
    if (fixture.SetFullScreen(true)) {
        fixture.ExpectFullScreen("on");
    }
    if (fixture.SetFullScreen(false)) {
        fixture.ExpectShape(before, "off");
        // Both sides are made bool, as IsZoomed promises only a nonzero value for true.
        check.ExpectEqual(IsZoomed(window) != FALSE, restore.setup == Setup::kMaximized,
                          "maximized again exactly when it was");
    }
    // Wine tells other processes no normal rectangle of a maximized window; restoring shows it.
    if (restore.setup == Setup::kMaximized) {
        SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
        check.ExpectEqual(ShapeOf(window).rect, normal, "restored to where it was before");
    }
}

// Each off is compared with the shape from before the first request. In the sequence on, on, off,
// a second on that saved the full-screen shape as the one to restore would fail at the off. A lone
// off must leave the window untouched.
void RepeatedRequestsChangeNothing(Check& check, const std::vector<bool>& requests) {
    FullScreenFixture fixture(check);
    if (!fixture.Ready()) {
        return;
    }
    SetWindowPos(fixture.Window(), nullptr, 60, 40, 700, 520, SWP_NOZORDER | SWP_NOACTIVATE);
    const WindowShape before = ShapeOf(fixture.Window());
    for (const bool on : requests) {
        // A refused request ends the case, since the shapes after it would tell nothing new.
        if (!fixture.SetFullScreen(on)) {
            return;
        }
        if (on) {
            fixture.ExpectFullScreen("on");
        } else {
            fixture.ExpectShape(before, "off");
        }
    }
}

// The host would move the window to the rectangle the system proposes with a DPI change.
void DpiChangeKeepsFullScreen(Check& check) {
    FullScreenFixture fixture(check);
    if (!fixture.Ready()) {
        return;
    }
    const WindowShape before = ShapeOf(fixture.Window());
    if (!fixture.SetFullScreen(true)) {
        return;
    }
    // A 900 by 700 rectangle at 100, 80, given as left, top, right, bottom. A host that obeyed it
    // would no longer cover the monitor, which the next check would report.
    const RECT proposed = {100, 80, 100 + 900, 80 + 700};
    // RegisterWindowMessageW gives the same number for the same name in both processes, so the
    // engine in the host recognizes the message. The rectangle travels packed in the parameter's
    // value, because a pointer into this process would mean nothing there.
    SendMessageW(fixture.View(), RegisterWindowMessageW(test_engine::kDeliverDpiChangeMessage), 144,
                 test_engine::PackRect(proposed));
    fixture.ExpectFullScreen("after the DPI change");
    if (fixture.SetFullScreen(false)) {
        fixture.ExpectShape(before, "off");
    }
}

// The host shows its window at the first frame; full screen asked for before must survive that,
// and off before it must not show the window early.
void FullScreenAskedWhileHidden(Check& check, bool off_before_shown) {
    FullScreenFixture fixture(check, true);
    if (!fixture.Ready()) {
        return;
    }
    HWND window = fixture.Window();
    // Taken while the window is hidden, so the style in it lacks WS_VISIBLE.
    const WindowShape before = ShapeOf(window);
    if (!fixture.SetFullScreen(true)) {
        return;
    }
    check.Expect(!IsWindowVisible(window), "still hidden");
    if (off_before_shown) {
        // The result can be ignored here: a wrong answer is already recorded, and the first frame
        // is still worth checking.
        fixture.SetFullScreen(false);
        check.Expect(!IsWindowVisible(window), "not shown by off");
        fixture.ExpectShape(before, "off while hidden");
    }
    // Asks the engine for the frame held back so far; the call returns after the host's side has
    // handled it, so visibility can be checked at once.
    SendMessageW(fixture.View(), RegisterWindowMessageW(test_engine::kRenderFrameMessage), 0, 0);
    check.Expect(IsWindowVisible(window), "shown at the first frame");
    if (off_before_shown) {
        // Only the rectangle is compared, as showing the window has changed its style since the
        // snapshot.
        check.ExpectEqual(ShapeOf(window).rect, before.rect, "shown where it opened");
        return;
    }
    fixture.ExpectFullScreen("shown");
    if (fixture.SetFullScreen(false)) {
        WindowShape shown = before;
        // The window became visible after the snapshot, so off must bring back the old style with
        // WS_VISIBLE added; everything else is expected unchanged.
        shown.style |= WS_VISIBLE;
        fixture.ExpectShape(shown, "off");
    }
}

// `arguments` is JSON text sent as it stands, and `kind` is the kind of answer expected.
struct BadCall {
    const char* name;
    const char* method;
    const char* arguments;
    const char* kind;
};

void BadCallsAreRefused(Check& check, const BadCall& call) {
    FullScreenFixture fixture(check);
    if (!fixture.Ready()) {
        return;
    }
    const WindowShape before = ShapeOf(fixture.Window());
    const MethodAnswer answer = fixture.Call(call.method, call.arguments);
    check.ExpectEqual(answer.kind, std::string(call.kind), "answer");
    // Code and message are checked only for errors; for a not_implemented answer the kind alone
    // decides.
    if (answer.kind == "error") {
        check.ExpectEqual(answer.code, std::string(kBadArgumentsError), "error code");
        check.Expect(!answer.message.empty(), "a message says why");
    }
    // The shape must be the same as before the call, which catches a request that was refused but
    // had already been partly carried out.
    fixture.ExpectShape(before, "after the call");
}

}  // namespace

std::vector<TestCase> FullScreenTests() {
    std::vector<TestCase> cases;
    cases.push_back({"ensureInitialized answers before the window is shown",
                     EnsureInitializedAnswersBeforeTheWindowIsShown});
    const RestoreCase restore_cases[] = {
        {"where it opened", Setup::kAsOpened, 96},
        {"moved and resized first", Setup::kMovedAndResized, 96},
        {"maximized after a move", Setup::kMaximized, 96},
        {"moved and resized at 144 dpi", Setup::kMovedAndResized, 144},
    };
    for (const RestoreCase& restore : restore_cases) {
        cases.push_back(
            {std::string("full screen covers the monitor, off restores: ") + restore.name,
             [restore](Check& check) {
                 FullScreenCoversTheMonitorAndOffRestores(check, restore);
             }});
    }
    const std::pair<const char*, std::vector<bool>> sequences[] = {
        {"on twice, then off", {true, true, false}},
        {"off while not full screen", {false}},
        {"on, off twice", {true, false, false}},
        {"on, off, on, off", {true, false, true, false}},
    };
    // Each lambda copies its request list, since the runner calls it after this function has
    // returned.
    for (const auto& [name, requests] : sequences) {
        cases.push_back(
            {std::string("repeated requests change nothing: ") + name,
             [requests](Check& check) { RepeatedRequestsChangeNothing(check, requests); }});
    }
    cases.push_back({"a DPI change keeps full screen", DpiChangeKeepsFullScreen});
    cases.push_back({"full screen asked while hidden comes when shown",
                     [](Check& check) { FullScreenAskedWhileHidden(check, false); }});
    cases.push_back({"full screen on and off while hidden leaves the window as it opened",
                     [](Check& check) { FullScreenAskedWhileHidden(check, true); }});
    // The value has to be a JSON bool under its key: the text "true", the number 1 and a bare true
    // are errors just like missing arguments. The last case sends well-formed arguments, so there
    // only the method's name can cause the refusal.
    const BadCall bad_calls[] = {
        {"no arguments", kSetFullScreenMethod, "null", "error"},
        {"no key", kSetFullScreenMethod, "{}", "error"},
        {"text", kSetFullScreenMethod, "{\"fullScreen\":\"true\"}", "error"},
        {"number", kSetFullScreenMethod, "{\"fullScreen\":1}", "error"},
        {"bare bool", kSetFullScreenMethod, "true", "error"},
        {"unknown method", "toggleFullScreen", "{\"fullScreen\":true}", "not_implemented"},
    };
    for (const BadCall& call : bad_calls) {
        cases.push_back({std::string("bad calls are refused: ") + call.name,
                         [call](Check& check) { BadCallsAreRefused(check, call); }});
    }
    return cases;
}
