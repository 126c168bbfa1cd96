// The top-level window under Wine: geometry at each DPI, shown at the first frame, the view
// filling the client area, messages the engine handles, font changes and closing.
#include <string>

#include "groups.h"
#include "host_process.h"
#include "rect_text.h"
#include "registry_value.h"
#include "test_engine_protocol.h"

namespace {

// Starts a host process for each case and judges it from outside: by the state of its windows and
// by the log of calls it made. Environment variables set how the test engine behaves in that host,
// such as holding back frames, logging messages or reporting one message as handled. The cases
// then send or post window messages and compare rectangles, visibility and the order of log lines.
// Most of what they check is order: callback before frame, frame before showing, engine before
// default processing.
const std::pair<std::wstring, std::wstring> kHoldFrames = {test_engine::kHoldFramesVariable, L"1"};
const std::pair<std::wstring, std::wstring> kLogMessages = {test_engine::kLogMessagesVariable,
                                                            L"1"};

UINT RenderFrameMessage() {
    // Windows gives the same number for the same string in every process of the session, so test
    // and host agree on the message without a fixed value.
    return RegisterWindowMessageW(test_engine::kRenderFrameMessage);
}

std::pair<std::wstring, std::wstring> HandleMessage(UINT message) {
    // The number travels as decimal text: WM_CLOSE, 0x0010, becomes "16". The log uses the hex
    // form made by Message instead.
    return {test_engine::kHandleMessageVariable, std::to_wstring(message)};
}

std::string Message(UINT message) {
    // Has to match the log's spelling, with at least four digits: WM_FONTCHANGE gives "0x001d".
    // Even eight digits need only 11 characters with the closing zero.
    char text[16];
    std::snprintf(text, sizeof(text), "0x%04x", message);
    return text;
}

struct DpiCase {
    DWORD dpi;
    RECT window;  // origin (10, 10) and 760 x 820, scaled and cut toward zero
};

void OpensHiddenAtScaledGeometry(Check& check, const DpiCase& expected) {
    // Set before the host starts, since a running process would not pick it up, and declared first
    // so that it is restored only after the host object is gone.
    ScopedRegistryValue dpi(kDesktopKey, kDpiValue);
    dpi.SetDword(expected.dpi);
    // With frames held back, the hidden state lasts until this test sends the frame message;
    // otherwise the check for it would race with the first frame.
    HostProcess host({.environment = {kHoldFrames}});
    HWND window = host.WaitForWindow();
    if (!check.Expect(window != nullptr, "the host opens its window")) {
        return;
    }
    check.Expect(!IsWindowVisible(window), "hidden until the first frame");
    RECT rect = {};
    GetWindowRect(window, &rect);
    check.ExpectEqual(rect, expected.window, "outer rectangle");
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    check.ExpectEqual(style & WS_OVERLAPPEDWINDOW, static_cast<LONG>(WS_OVERLAPPEDWINDOW),
                      "overlapped window style");
    check.ExpectEqual(host.Log().Count("GetDpiForMonitor dpi=" + std::to_string(expected.dpi)), 1u,
                      "one DPI query, answered by the system");

    HWND view = host.FindView(window);
    // SendMessageW returns only after the host's window procedure has handled the message, so the
    // next check needs no wait.
    SendMessageW(view, RenderFrameMessage(), 0, 0);
    check.Expect(IsWindowVisible(window), "visible after the first frame");
    check.ExpectEqual(RectInParent(view, window), ClientRect(window), "view covers client area");
    check.Expect(host.Close(window), "ends when closed");
    check.ExpectEqual(host.WaitForExit(), 0ul, "exit code");
}

void ShowsOnlyAtFirstFrame(Check& check) {
    HostProcess host({.environment = {kHoldFrames}});
    HWND window = host.WaitForWindow();
    if (!check.Expect(window != nullptr, "the host opens its window")) {
        return;
    }
    HWND view = host.FindView(window);
    // Taken before any frame is let through, so it shows only what the host did by itself up to
    // the wait.
    CallLog before = host.Log();
    check.Expect(before.InOrder({"EngineSetNextFrameCallback", "ViewControllerForceRedraw"}),
                 "asks for a frame after setting the callback");
    check.Expect(!before.Has("ShowWindow") && !IsWindowVisible(window),
                 "not shown while the loop waits for a frame");

    // The second frame is there to show that the callback does not run again and that the window
    // is already visible by then.
    SendMessageW(view, RenderFrameMessage(), 0, 0);
    SendMessageW(view, RenderFrameMessage(), 0, 0);
    CallLog after = host.Log();
    check.Expect(after.InOrder({"Frame top_level_visible=0", "NextFrameCallback user_data",
                                "ShowWindow window=" + Handle(window) + " command=1 was_visible=0",
                                "NextFrameCallback returned top_level_visible=1",
                                "Frame top_level_visible=1"}),
                 "shown by the frame callback, in the normal state");
    check.ExpectEqual(after.Count("NextFrameCallback user_data"), 1u, "callback runs once");
    check.ExpectEqual(after.Count("ShowWindow"), 1u, "shown once");
    host.Close(window);
    if (check.Failed()) {
        PrintLog(host.Log());
    }
}

void ViewFillsClientAreaAndFollowsResize(Check& check) {
    // Frames are not held back here, so the window appears in the host's own time and has to be
    // waited for below.
    HostProcess host({});
    HWND window = host.WaitForWindow();
    if (!check.Expect(window != nullptr, "the host opens its window")) {
        return;
    }
    HWND view = host.FindView(window);
    check.Expect(WaitUntil([&] { return IsWindowVisible(window) != FALSE; }), "shown");
    check.ExpectEqual(GetParent(view), window, "the view is the window's child");
    const RECT client = ClientRect(window);
    // Find gives the index of the first matching line, which picks the creation call out of the
    // log; its two fields are then compared with the client area as one text, width "x" height.
    const std::string created = host.Log().Lines()[host.Log().Find("ViewControllerCreate width")];
    check.ExpectEqual(CallLog::Field(created, "width") + "x" + CallLog::Field(created, "height"),
                      std::to_string(client.right) + "x" + std::to_string(client.bottom),
                      "view created at the client area's size");
    check.ExpectEqual(RectInParent(view, window), client, "view covers client area");
    GUITHREADINFO focus = {};
    // GetGUIThreadInfo fails unless the size is filled in. It is used because GetFocus only knows
    // the calling thread's focus, not that of the host's thread.
    focus.cbSize = sizeof(focus);
    GetGUIThreadInfo(host.ThreadId(), &focus);
    check.ExpectEqual(focus.hwndFocus, view, "the view has the keyboard focus");

    SetWindowPos(window, nullptr, 0, 0, 640, 480, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Makes sure that the size really changed; without a change the next comparison would hold
    // even if the view did not follow.
    check.Expect(ClientRect(window).right < client.right, "the window got smaller");
    check.ExpectEqual(RectInParent(view, window), ClientRect(window), "view follows the resize");

    // RECT holds edges, not sizes: 900 x 700 at (100, 80) is {100, 80, 1000, 780}.
    const RECT proposed = {100, 80, 100 + 900, 80 + 700};
    // The rectangle is packed into the message parameter, because a pointer into this process
    // would mean nothing in the host.
    SendMessageW(view, RegisterWindowMessageW(test_engine::kDeliverDpiChangeMessage), 120,
                 test_engine::PackRect(proposed));
    RECT moved = {};
    GetWindowRect(window, &moved);
    check.ExpectEqual(moved, proposed, "a DPI change moves the window to the proposed rectangle");
    check.ExpectEqual(RectInParent(view, window), ClientRect(window),
                      "view follows the DPI change");
    host.Close(window);
}

// A message the engine reports handled ends there: Win32Window never sees it.
struct HandledCase {
    const char* name;
    UINT message;
};

void HandledMessageStopsAtEngine(Check& check, const HandledCase& handled) {
    HostProcess host({.environment = {HandleMessage(handled.message), kLogMessages}});
    HWND window = host.WaitForWindow();
    if (!check.Expect(window != nullptr, "the host opens its window")) {
        return;
    }
    HWND view = host.FindView(window);
    const RECT view_before = RectInParent(view, window);
    // WM_SIZE is caused by a real resize, and its result never comes back to the caller, so the
    // unchanged view is the evidence. The other messages can be sent directly and return the
    // engine's result.
    if (handled.message == WM_SIZE) {
        SetWindowPos(window, nullptr, 0, 0, 640, 480, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        check.ExpectEqual(RectInParent(view, window), view_before,
                          "the view keeps its size: Win32Window's WM_SIZE did not run");
    } else {
        check.ExpectEqual(SendMessageW(window, handled.message, 0, 0),
                          static_cast<LRESULT>(test_engine::kHandledResult),
                          "the engine's result comes back");
    }
    const CallLog log = host.Log();
    const std::string message = Message(handled.message);
    // The log lines carry the message number, so other messages that arrive in the meantime do not
    // disturb these checks.
    check.Expect(log.Has("TopLevelWindowProc message=" + message + " handled=1"),
                 "the engine saw it first");
    check.Expect(!log.Has("DefWindowProcW window=" + Handle(window) + " message=" + message),
                 "no default processing");
    // With WM_CLOSE ending at the engine, the window cannot be closed the usual way. WM_QUIT
    // posted to its thread ends the message loop instead, and its first parameter, 0, is the exit
    // code expected below.
    if (handled.message == WM_CLOSE) {
        check.Expect(IsWindow(window), "the window stays");
        PostThreadMessageW(host.ThreadId(), WM_QUIT, 0, 0);
    } else {
        check.Expect(!log.Has("EngineReloadSystemFonts"), "no font reload for a handled message");
        host.Close(window);
    }
    check.ExpectEqual(host.WaitForExit(), 0ul, "exit code");
    if (check.Failed()) {
        PrintLog(host.Log());
    }
}

void FontChangeReloadsFontsThenDefault(Check& check) {
    HostProcess host({.environment = {kLogMessages}});
    HWND window = host.WaitForWindow();
    if (!check.Expect(window != nullptr, "the host opens its window")) {
        return;
    }
    // Sent to the top-level window, not the view. The call is synchronous, so all three steps are
    // in the log when it is read.
    SendMessageW(window, WM_FONTCHANGE, 0, 0);
    const CallLog log = host.Log();
    check.Expect(
        log.InOrder({"TopLevelWindowProc message=0x001d handled=0", "EngineReloadSystemFonts",
                     "DefWindowProcW window=" + Handle(window) + " message=0x001d"}),
        "engine first, then the font reload, then the default processing");
    check.ExpectEqual(log.Count("EngineReloadSystemFonts"), 1u, "one reload");
    host.Close(window);
    if (check.Failed()) {
        PrintLog(host.Log());
    }
}

void ClosingDestroysEngineBeforeLoopEnds(Check& check) {
    HostProcess host({.environment = {kLogMessages}});
    HWND window = host.WaitForWindow();
    if (!check.Expect(window != nullptr, "the host opens its window")) {
        return;
    }
    check.Expect(host.Close(window), "ends when closed");
    check.ExpectEqual(host.WaitForExit(), 0ul, "exit code");
    // Read only after the process has ended; the last lines, from COM and the window class, are
    // written after the message loop.
    const CallLog log = host.Log();
    const std::string window_text = "window=" + Handle(window);
    check.Expect(
        log.InOrder(
            {"TopLevelWindowProc message=0x0002 handled=0", "ViewControllerDestroy",
             "ViewDestroyed", "EngineDestroyed", "PostQuitMessage exit_code=0", "CoUninitialize",
             "UnregisterClassW class=TalvirProctylHostWindow instance=0000000000000000 result=1"}),
        "WM_DESTROY reaches the engine, the engine goes, then the loop ends, COM, the "
        "class");
    // Searches again from the line of the destruction onwards. WM_NCDESTROY still arrives after
    // WM_DESTROY, so the window procedure runs once more when the controller is gone and must not
    // pass the message to it.
    const size_t destroyed = log.Find("ViewControllerDestroy");
    check.ExpectEqual(log.Find("TopLevelWindowProc", destroyed), CallLog::kNone,
                      "no message reaches the destroyed controller");
    check.Expect(log.Has("DefWindowProcW " + window_text + " message=0x0082"),
                 "WM_NCDESTROY gets its default processing on the window itself");
    check.ExpectEqual(log.Count("ViewControllerDestroy"), 1u, "destroyed once");
    if (check.Failed()) {
        PrintLog(log);
    }
}

}  // namespace

std::vector<TestCase> WindowTests() {
    std::vector<TestCase> cases;
    // Each value is multiplied by dpi / 96. At 120 the factor is 1.25: the origin 10 becomes 12.5
    // and is cut to 12, 760 becomes 950 and 820 becomes 1025, so the right edge is 12 + 950 = 962.
    const DpiCase dpi_cases[] = {
        {96, {10, 10, 10 + 760, 10 + 820}},
        {120, {12, 12, 12 + 950, 12 + 1025}},
        {144, {15, 15, 15 + 1140, 15 + 1230}},
        {168, {17, 17, 17 + 1330, 17 + 1435}},  // 17.5 and 1435.0 cut to whole pixels
    };
    for (const DpiCase& dpi_case : dpi_cases) {
        cases.push_back(
            {"opens hidden at scaled geometry, dpi " + std::to_string(dpi_case.dpi),
             [dpi_case](Check& check) { OpensHiddenAtScaledGeometry(check, dpi_case); }});
    }
    cases.push_back({"shows only at the first frame", ShowsOnlyAtFirstFrame});
    cases.push_back(
        {"view fills the client area and follows resizes", ViewFillsClientAreaAndFollowsResize});
    // One message for each way of judging: WM_CLOSE by the window that stays, WM_SIZE by the
    // view's size, WM_FONTCHANGE by the missing font reload.
    const HandledCase handled_cases[] = {
        {"WM_CLOSE", WM_CLOSE},
        {"WM_SIZE", WM_SIZE},
        {"WM_FONTCHANGE", WM_FONTCHANGE},
    };
    for (const HandledCase& handled : handled_cases) {
        // Copies the row, because handled_cases ends with this function and the case runs later.
        cases.push_back({std::string("engine-handled message stops at the engine: ") + handled.name,
                         [handled](Check& check) { HandledMessageStopsAtEngine(check, handled); }});
    }
    cases.push_back(
        {"font change reloads fonts, then default processing", FontChangeReloadsFontsThenDefault});
    cases.push_back(
        {"closing destroys the engine before the loop ends", ClosingDestroysEngineBeforeLoopEnds});
    return cases;
}
