/*
 * Times a window's way onto the screen and reads what it shows, over one X connection.
 * waitForMapped turns root-window events into a time and keeps the matching window in mapped_; the
 * later reads go to that window and give nothing before one is found. The order is
 * forgetEarlierEvents and screenPixel, the program's start, waitForMapped, then the reads. Times
 * come from monotonicNs, so they can be subtracted from one another.
 */
#include "map_watch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <time.h>
#include <QByteArrayView>
#include <QHashFunctions>

namespace bench {

qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

MapWatch::MapWatch() : display_(XOpenDisplay(nullptr)) {
    if (!display_)
        return;
    // The root reports the mapping of its direct children, so no window need be known beforehand;
    // XSync gets the request to the server before any program is started.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

MapWatch::~MapWatch() {
    if (display_)
        XCloseDisplay(display_);
}

void MapWatch::forgetEarlierEvents() {
    if (!display_)
        return;
    // True discards the whole queue, so a window of an earlier run with the same title is not
    // taken for the new one.
    XSync(display_, True);
}

std::optional<qint64> MapWatch::waitForMapped(const QString& title, int timeoutMs) {
    if (!display_)
        return std::nullopt;
    const qint64 deadline = monotonicNs() + qint64(timeoutMs) * 1'000'000;
    while (monotonicNs() < deadline) {
        // XPending also reads in what has arrived, so poll sleeps only when nothing is queued; its
        // 50 ms limit brings the loop back to the deadline on a silent connection.
        if (XPending(display_) == 0) {
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != MapNotify)
            continue;
        // Taken before XFetchName, whose round trip would otherwise count in the figure.
        const qint64 mappedAt = monotonicNs();
        char* name = nullptr;
        const bool named = XFetchName(display_, event.xmap.window, &name) && name;
        const bool ours = named && title == QString::fromUtf8(name);
        if (name)
            XFree(name);
        if (ours) {
            // Set only on a match: after a timeout it still holds the window found before.
            mapped_ = event.xmap.window;
            return mappedAt;
        }
    }
    return std::nullopt;
}

unsigned long MapWatch::pixelOf(unsigned long window, int x, int y) {
    // A window being torn down or not yet viewable gives no image; that reads as "not drawn".
    XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // XGetImage waits for the reply, so an error reaches the silent handler before the old one
    // returns; Xlib's default handler would end the process.
    XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
    XSetErrorHandler(previous);
    if (image == nullptr)
        return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

unsigned long MapWatch::screenPixel(int x, int y) {
    return display_ ? pixelOf(DefaultRootWindow(display_), x, y) : 0;
}

std::optional<qint64> MapWatch::waitForFirstPaint(int x, int y, unsigned long screenPixel,
                                                  int timeoutMs) {
    if (!display_ || mapped_ == 0)
        return std::nullopt;
    const qint64 deadline = monotonicNs() + qint64(timeoutMs) * 1'000'000;
    while (monotonicNs() < deadline) {
        const unsigned long pixel = pixelOf(mapped_, x, y);
        const qint64 lookedAt = monotonicNs();
        if (pixel != ~0ul && pixel != screenPixel)
            return lookedAt;
        // A round trip to the server takes a fraction of a millisecond; this keeps the error of
        // the figure near one millisecond without loading the machine.
        timespec pause{0, 500'000};
        nanosleep(&pause, nullptr);
    }
    return std::nullopt;
}

std::optional<quint64> MapWatch::areaHash(const QRect& area) {
    const auto seen = look(area, false);
    return seen ? std::optional<quint64>(seen->hash) : std::nullopt;
}

std::optional<MapWatch::Look> MapWatch::look(const QRect& area, bool keepPixels) {
    if (!display_ || mapped_ == 0)
        return std::nullopt;
    XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XImage* image = XGetImage(display_, mapped_, area.x(), area.y(), area.width(), area.height(),
                              AllPlanes, ZPixmap);
    XSetErrorHandler(previous);
    if (image == nullptr)
        return std::nullopt;
    // Covers whole rows, padding included: at 4 bytes a pixel, 10 × 10 pixels are 40 × 10 = 400
    // bytes. The pixels are copied because XDestroyImage frees them; `at` stays 0 until watchArea
    // sets it.
    const QByteArrayView bytes(image->data, qsizetype(image->bytes_per_line) * image->height);
    Look seen{0, qHash(bytes), keepPixels ? bytes.toByteArray() : QByteArray()};
    XDestroyImage(image);
    return seen;
}

std::optional<MapWatch::Pixels> MapWatch::windowPixels() {
    if (!display_ || mapped_ == 0)
        return std::nullopt;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, mapped_, &attributes))
        return std::nullopt;
    XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XImage* image =
        XGetImage(display_, mapped_, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    XSetErrorHandler(previous);
    if (image == nullptr)
        return std::nullopt;
    Pixels pixels{attributes.width, attributes.height, {}};
    pixels.rgb.reserve(size_t(attributes.width) * attributes.height);
    // Puts the pixel (x, y) at index y * width + x, as changedArea expects.
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
            pixels.rgb.push_back(quint32(XGetPixel(image, x, y)));
    XDestroyImage(image);
    return pixels;
}

std::vector<MapWatch::Look> MapWatch::watchArea(const QRect& area, int forMs, int everyUs,
                                                bool keepPixels) {
    std::vector<Look> looks;
    const qint64 deadline = monotonicNs() + qint64(forMs) * 1'000'000;
    // Failed looks are left out and the pause comes on top of each look's own time, so 1000 ms at
    // 10000 µs gives at most about 100 looks.
    while (monotonicNs() < deadline) {
        auto seen = look(area, keepPixels);
        const qint64 lookedAt = monotonicNs();
        if (seen) {
            seen->at = lookedAt;
            // The same picture as the look before shares its pixels.
            if (keepPixels && !looks.empty() && looks.back().hash == seen->hash)
                seen->pixels = looks.back().pixels;
            looks.push_back(std::move(*seen));
        }
        // nanosleep refuses a nanosecond part of a full second, so everyUs must stay below
        // 1'000'000.
        timespec pause{0, long(everyUs) * 1000};
        nanosleep(&pause, nullptr);
    }
    return looks;
}

}  // namespace bench
