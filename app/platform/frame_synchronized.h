#pragma once

#include <QCoroTask>
#include <chrono>

class QQuickWindow;

namespace proctyl {

// Returns on the UI thread once `window` has synchronised its scene for a frame, so that work
// started then no longer holds that frame back (the first frame of a shown window keeps the UI
// thread until it is on screen; later ones are drawn while it is free), or once `atMost` has
// passed without one: a window that is not drawn (not shown yet, minimised) must not hold back
// what follows.
QCoro::Task<> frameSynchronized(QQuickWindow* window, std::chrono::milliseconds atMost);

}  // namespace proctyl
