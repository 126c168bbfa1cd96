#pragma once

#include <QCoroTask>

namespace proctyl {

// The window-control service: a native plugin that owns the top-level window's full screen.
inline constexpr const char* windowControlChannel = "talvir/window_control";

// Initialises the service and waits until it is ready. A missing native side is not an error:
// the window then keeps its frame and size.
QCoro::Task<> ensureWindowControlReady();

}  // namespace proctyl
