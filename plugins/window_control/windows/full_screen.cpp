#include "full_screen.h"

namespace proctyl::window_control {

namespace {

constexpr LONG_PTR kFrameStyles = WS_CAPTION | WS_THICKFRAME;
constexpr LONG_PTR kFrameExtendedStyles =
    WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE;
// Bits that tell the window's state rather than its look: they stay as the window has them now,
// and the placement brings back the state from before.
constexpr LONG_PTR kStateStyles = WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE;

constexpr UINT kKeepOrder = SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE;

}  // namespace

void FullScreen::Set(HWND window, bool on) {
    if (on == IsOn(window)) {
        return;
    }
    if (on) {
        Enter(window);
    } else {
        Leave(window);
    }
}

void FullScreen::Cover(HWND window) const {
    if (!IsOn(window)) {
        return;
    }
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return;
    }
    const RECT& area = monitor.rcMonitor;
    SetWindowPos(window, nullptr, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, kKeepOrder | SWP_FRAMECHANGED);
}

void FullScreen::Forget(HWND window) {
    if (IsOn(window)) {
        restore_.reset();
    }
}

void FullScreen::Enter(HWND window) {
    Restore restore = {};
    restore.window = window;
    restore.placement.length = sizeof(restore.placement);
    if (!GetWindowPlacement(window, &restore.placement)) {
        return;
    }
    restore.style = GetWindowLongPtrW(window, GWL_STYLE);
    restore.extended_style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    // Another window's record is stale: that window went, or the view moved to this one.
    restore_ = restore;
    // Out of maximized first, quietly: off then maximizes it anew, at the size its frame needs.
    // Still maximized, it would stay where full screen put it.
    if (IsZoomed(window)) {
        ShowWindow(window, SW_SHOWNOACTIVATE);
    }
    SetWindowLongPtrW(window, GWL_STYLE, GetWindowLongPtrW(window, GWL_STYLE) & ~kFrameStyles);
    SetWindowLongPtrW(window, GWL_EXSTYLE,
                      GetWindowLongPtrW(window, GWL_EXSTYLE) & ~kFrameExtendedStyles);
    Cover(window);
}

void FullScreen::Leave(HWND window) {
    const Restore restore = *restore_;
    restore_.reset();
    const LONG_PTR state = GetWindowLongPtrW(window, GWL_STYLE) & kStateStyles;
    SetWindowLongPtrW(window, GWL_STYLE, (restore.style & ~kStateStyles) | state);
    SetWindowLongPtrW(window, GWL_EXSTYLE, restore.extended_style);
    WINDOWPLACEMENT placement = restore.placement;
    if ((state & WS_VISIBLE) == 0) {
        placement.showCmd = SW_HIDE;  // the host shows the window at its first frame, not here
    }
    SetWindowPlacement(window, &placement);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 kKeepOrder | SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
}

}  // namespace proctyl::window_control
