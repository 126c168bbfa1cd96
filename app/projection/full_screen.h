#pragma once

#include <QCoroTask>

namespace proctyl {

class MethodChannels;

// Asks the window-control plugin behind `channels` to put the window into full screen (or out of
// it) and waits for its answer. A missing plugin is not an error: the window then keeps its size
// and frame. Any other failure reaches the caller.
QCoro::Task<> setFullScreen(MethodChannels* channels, bool on);

}  // namespace proctyl
