#pragma once

#include <memory>

// The X server's work area (_NET_WORKAREA on the root window of $DISPLAY, as a desktop with a
// panel sets it) while the object lives. Its own connection stays open meanwhile, so the server
// does not reset and drop the property. Xlib stays out of this header: its macros clash with Qt's.
class XWorkArea {
public:
    XWorkArea(long x, long y, long width, long height);
    ~XWorkArea();
    XWorkArea(const XWorkArea&) = delete;
    XWorkArea& operator=(const XWorkArea&) = delete;

    // False when the display could not be opened.
    bool set() const { return connection_ != nullptr; }

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};
