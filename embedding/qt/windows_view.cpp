// The view on Windows: the module's QQuickWindow as a child window of the host's top-level
// window. The host asks for the handle and re-parents it itself (AttachContent), so the window
// becomes a child before the host ever shows anything.
//
// Not Qt's own embedding (QWindow::fromWinId of the host's window as parent): the view is created
// before the host says which window it goes into, and a foreign parent window would own the
// QQuickWindow as a QObject child, while ProctylView owns it as a member; deleting either would
// delete it twice. Re-parented natively, the QQuickWindow stays a window Qt created and owns,
// and Qt follows it as it does any of its windows (size, DPI, focus through WM_SETFOCUS).
#include <windows.h>

#include <QQuickWindow>

#include "proctyl/embedding.h"
#include "view.h"

namespace {

constexpr LONG_PTR kTopLevelStyles =
    WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr LONG_PTR kTopLevelExtendedStyles =
    WS_EX_APPWINDOW | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE;

// Turns the view's native window into a child window, parked under a message-only parent until
// the host takes it, and makes it visible to Qt. It is exposed, and rendered on screen, only once
// the host's window shows; the first frame before that is rendered off screen (first_frame.cpp).
void makeChildWindow(QQuickWindow& window, HWND handle) {
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    SetWindowLongPtrW(handle, GWL_STYLE,
                      (style & ~kTopLevelStyles) | WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    const LONG_PTR extendedStyle = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    SetWindowLongPtrW(handle, GWL_EXSTYLE, extendedStyle & ~kTopLevelExtendedStyles);
    // Never shown on the desktop of its own, not even for a moment.
    SetParent(handle, HWND_MESSAGE);
    window.show();
}

}  // namespace

HWND ProctylViewGetHWND(ProctylViewRef view) {
    if (view == nullptr) {
        return nullptr;
    }
    QQuickWindow& window = view->window;
    if (window.handle() == nullptr) {
        // Created without a frame: Qt keeps no frame margins for it, which a child has none of.
        window.setFlags(Qt::Window | Qt::FramelessWindowHint);
    }
    const auto handle = reinterpret_cast<HWND>(window.winId());
    // Asked again by the plugins on every call: only the first time changes anything.
    if ((GetWindowLongPtrW(handle, GWL_STYLE) & WS_CHILD) == 0) {
        makeChildWindow(window, handle);
    }
    return handle;
}
