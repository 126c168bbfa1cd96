#pragma once

class QWindow;

namespace proctyl {

// How the projection's window stands among the program's windows: frameless over its display,
// listed as no program of its own (no taskbar button, no entry of its own in the window
// switcher), and not holding the program open once the panel's window has closed.
void prepareProjectionWindow(QWindow& projection, QWindow& panel);

}  // namespace proctyl
