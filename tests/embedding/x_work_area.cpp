/*
 * Publishes a work area on the X root window for as long as the object lives: the constructor sets
 * the property, and the destructor deletes it over the same connection.
 */
#include "x_work_area.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

struct XWorkArea::Connection {
    Display* display = nullptr;
    Atom atom = None;
};

XWorkArea::XWorkArea(long x, long y, long width, long height) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return;
    }
    connection_ = std::make_unique<Connection>();
    connection_->display = display;
    connection_->atom = XInternAtom(display, "_NET_WORKAREA", False);
    // With format 32 Xlib reads an array of C long, even where long is 64 bits wide.
    const long values[] = {x, y, width, height};
    XChangeProperty(display, DefaultRootWindow(display), connection_->atom, XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(values), 4);
    XSync(display, False);
}

XWorkArea::~XWorkArea() {
    if (connection_) {
        XDeleteProperty(connection_->display, DefaultRootWindow(connection_->display),
                        connection_->atom);
        XCloseDisplay(connection_->display);
    }
}
