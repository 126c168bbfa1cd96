#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace talvir::ui {

// The one-shot timer that ends a toast. Tests put a manual clock in its place.
class TalvirToastClock {
public:
    virtual ~TalvirToastClock() = default;
    // Calls `onTimeout` once after `delay`, replacing any earlier start.
    virtual void start(std::chrono::milliseconds delay, std::function<void()> onTimeout) = 0;
    virtual void stop() = 0;
};

// The clock of the event loop (a single-shot QTimer).
std::unique_ptr<TalvirToastClock> makeSystemToastClock();

}  // namespace talvir::ui
