#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

typedef struct _XDisplay Display;

namespace bench {

// Watches the X display for a top-level window being mapped, that is becoming viewable, and for
// its first frame reaching the screen. Without a window manager (Xvfb as the benchmarks run it) a
// mapped top-level is on screen at once.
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
    // After waitForMapped: waits until the pixel of that window at (x, y) differs from what the
    // screen showed there before the window came (`screenPixel`), that is until the program has
    // drawn into it, and gives the monotonic time of the first look that saw it.
    std::optional<qint64> waitForFirstPaint(int x, int y, unsigned long screenPixel, int timeoutMs);
    // The pixel of the screen (the root window) at (x, y).
    unsigned long screenPixel(int x, int y);

    // One look at a part of the window of the last waitForMapped: when, a hash of its pixels, and
    // with `keepPixels` the pixels themselves (shared between looks that saw the same).
    struct Look {
        qint64 at = 0;
        quint64 hash = 0;
        QByteArray pixels;
    };
    // A hash of the pixels of `area` of that window, none while it cannot be read.
    std::optional<quint64> areaHash(const QRect& area);
    // The look at `area` of that window now, none while it cannot be read.
    std::optional<Look> look(const QRect& area, bool keepPixels);
    // Looks at `area` every `everyUs` microseconds for `forMs` milliseconds.
    std::vector<Look> watchArea(const QRect& area, int forMs, int everyUs, bool keepPixels = false);
    // The pixels of the whole window, row by row, and its size; none while it cannot be read.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<quint32> rgb;
    };
    std::optional<Pixels> windowPixels();

private:
    unsigned long pixelOf(unsigned long window, int x, int y);

    Display* display_ = nullptr;
    unsigned long mapped_ = 0;  // the window of the last waitForMapped
};

// CLOCK_MONOTONIC in nanoseconds.
qint64 monotonicNs();

}  // namespace bench
