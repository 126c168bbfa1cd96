#include "map_watch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <time.h>

namespace bench {

qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

MapWatch::MapWatch() : display_(XOpenDisplay(nullptr)) {
    if (!display_)
        return;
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
    XSync(display_, True);
}

std::optional<qint64> MapWatch::waitForMapped(const QString& title, int timeoutMs) {
    if (!display_)
        return std::nullopt;
    const qint64 deadline = monotonicNs() + qint64(timeoutMs) * 1'000'000;
    while (monotonicNs() < deadline) {
        if (XPending(display_) == 0) {
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != MapNotify)
            continue;
        const qint64 mappedAt = monotonicNs();
        char* name = nullptr;
        const bool named = XFetchName(display_, event.xmap.window, &name) && name;
        const bool ours = named && title == QString::fromUtf8(name);
        if (name)
            XFree(name);
        if (ours)
            return mappedAt;
    }
    return std::nullopt;
}

}  // namespace bench
