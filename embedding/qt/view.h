#pragma once

#include <QQuickWindow>

// On Linux the view is the top-level window itself.
struct ProctylView {
    QQuickWindow window;
};
