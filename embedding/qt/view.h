#pragma once

#include <QQuickWindow>

// On Linux the view is the top-level window itself; on Windows the same window is re-parented as
// the child of the host's top-level window.
struct ProctylView {
    QQuickWindow window;
};
