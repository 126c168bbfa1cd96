#pragma once

class QWindow;

namespace proctyl::window_control {

// Turns full screen on or off; nothing happens when the window is already in that state. On
// covers the window's screen and remembers the geometry and state it replaced; off restores
// them. Asked while the window is hidden, full screen comes when the window is first shown.
void setFullScreen(QWindow& window, bool on);

}  // namespace proctyl::window_control
