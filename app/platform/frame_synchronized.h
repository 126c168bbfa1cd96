#pragma once

#include <QCoroTask>
#include <chrono>

class QQuickWindow;

namespace proctyl {

// Returns on the UI thread once `window` has synchronised its scene for a frame (the render
// thread then draws that frame while the UI thread is free), or once `atMost` has passed without
// one: a window that is not drawn (not shown yet, minimised) must not hold back what follows.
QCoro::Task<> frameSynchronized(QQuickWindow* window, std::chrono::milliseconds atMost);

}  // namespace proctyl
