#pragma once

#include <windows.h>

#include <optional>

namespace proctyl::window_control {

// Full screen of one top-level window at a time: on covers the monitor the window is on, with
// the caption and frame styles dropped; off puts back the exact style and placement from before.
// Asking for the state the window is in changes nothing.
class FullScreen {
public:
    void Set(HWND window, bool on);
    bool IsOn(HWND window) const { return restore_ && restore_->window == window; }

    // Covers the window's monitor again when it is full screen (the monitor's rectangle may have
    // changed, or something moved the window).
    void Cover(HWND window) const;
    // The window is going: what full screen replaced goes with it.
    void Forget(HWND window);

private:
    // What full screen replaced.
    struct Restore {
        HWND window;
        WINDOWPLACEMENT placement;
        LONG_PTR style;
        LONG_PTR extended_style;
    };

    void Enter(HWND window);
    void Leave(HWND window);

    std::optional<Restore> restore_;
};

}  // namespace proctyl::window_control
