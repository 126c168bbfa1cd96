#include "projection_window_flags.h"

#include <QVariant>
#include <QWindow>

namespace proctyl {

void prepareProjectionWindow(QWindow& projection, QWindow& panel) {
#ifdef Q_OS_WIN
    // A tool window: Windows gives it no taskbar button and leaves it out of Alt+Tab. It is not
    // owned by the panel's window: an owned window would be minimised with the panel (the room
    // would lose the code) and destroyed by the system before the engine that draws it. The panel
    // window's end ends the engine, which closes this window.
    (void)panel;
    projection.setFlags(Qt::Tool | Qt::FramelessWindowHint);
#else
    // A transient of the panel: the window manager keeps it out of the task list, and the
    // program ends when the panel's window closes (a transient window is no primary window).
    projection.setFlags(Qt::Window | Qt::FramelessWindowHint);
    projection.setTransientParent(&panel);
#endif
    // Shown without taking the keyboard from the panel: the teacher goes on working there.
    projection.setProperty("_q_showWithoutActivating", true);
}

}  // namespace proctyl
