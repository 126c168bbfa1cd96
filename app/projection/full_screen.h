#pragma once

#include <QCoroTask>

namespace proctyl {

// Asks the window-control service to put the window into full screen (or out of it) and waits
// for its answer. A missing service is not an error: the window then keeps its size and frame.
// Any other failure reaches the caller.
QCoro::Task<> setFullScreen(bool on);

}  // namespace proctyl
