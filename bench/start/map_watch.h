#pragma once

#include <QString>
#include <optional>

typedef struct _XDisplay Display;

namespace bench {

// Watches the X display for a top-level window being mapped, that is becoming viewable. Without
// a window manager (Xvfb as the benchmarks run it) a mapped top-level is on screen at once.
class MapWatch {
public:
    MapWatch();
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    bool connected() const { return display_ != nullptr; }
    // Drops the events of windows mapped so far.
    void forgetEarlierEvents();
    // Waits up to `timeoutMs` for a top-level window titled `title` to be mapped and gives the
    // monotonic time of that moment in nanoseconds. Start watching before the program starts.
    std::optional<qint64> waitForMapped(const QString& title, int timeoutMs);

private:
    Display* display_ = nullptr;
};

// CLOCK_MONOTONIC in nanoseconds.
qint64 monotonicNs();

}  // namespace bench
