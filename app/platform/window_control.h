#pragma once

#include <QCoroTask>

namespace proctyl {

class MethodChannels;

// Initialises the window-control plugin behind `channels` and waits until it is ready. A missing
// native side is not an error: the window then keeps its frame and size.
QCoro::Task<> ensureWindowControlReady(MethodChannels* channels);

// Asks the window-control plugin behind `channels` to have the program's window ask the person
// for attention once (the taskbar button flashes, or the window manager marks it urgent) until
// they come to it. A missing native side is not an error: nothing flashes.
QCoro::Task<> requestAttention(MethodChannels* channels);

}  // namespace proctyl
