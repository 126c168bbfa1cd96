#pragma once

#include <QCoroTask>

namespace proctyl {

class MethodChannels;

// Initialises the window-control plugin behind `channels` and waits until it is ready. A missing
// native side is not an error: the window then keeps its frame and size.
QCoro::Task<> ensureWindowControlReady(MethodChannels* channels);

}  // namespace proctyl
