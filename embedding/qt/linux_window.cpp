#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>

#include "first_frame.h"
#include "linux_signals.h"
#include "proctyl/embedding.h"
#include "program_end.h"
#include "view.h"

namespace proctyl::embedding {
class NativeViewParent {};
}  // namespace proctyl::embedding

namespace proctyl::embedding {

// An X server draws nothing into a Qt window of its own (Qt creates its windows without a
// background), so a mapped window shows what was on screen beneath it until its first frame; a
// Wayland compositor shows a surface only once a frame has been committed to it.
bool firstFrameDrawnInShownWindow(const QQuickWindow&) {
    const QString platform = QGuiApplication::platformName();
    return platform == u"xcb" || platform.startsWith(u"wayland");
}

// Queued: asked for before the loop runs (or inside a handler), QGuiApplication::exit would do
// nothing.
void endProgram(int exitCode) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [exitCode] { QGuiApplication::exit(exitCode); },
        Qt::QueuedConnection);
}

}  // namespace proctyl::embedding

ProctylView::ProctylView(int width, int height) {
    window.resize(width, height);
}

ProctylView::~ProctylView() = default;

void ProctylViewSetTitle(ProctylViewRef view, const char* title) {
    if (view != nullptr) {
        view->window.setTitle(QString::fromUtf8(title));
    }
}

void ProctylViewShow(ProctylViewRef view) {
    if (view != nullptr) {
        view->window.showNormal();
    }
}

void ProctylViewBringToFront(ProctylViewRef view) {
    if (view == nullptr || !view->window.isVisible()) {
        return;
    }
    if (view->window.windowStates() & Qt::WindowMinimized) {
        view->window.showNormal();
    }
    view->window.raise();
    view->window.requestActivate();
}

void ProctylWatchReadable(int fd, ProctylReadableCallback callback, void* user_data) {
    if (qApp == nullptr || callback == nullptr) {
        return;
    }
    // Owned by the application, so it ends with the event loop's application.
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [fd, callback, user_data] { callback(fd, user_data); });
}

bool ProctylGetAvailableScreenSize(int* width, int* height) {
    const QScreen* screen =
        QGuiApplication::instance() != nullptr ? QGuiApplication::primaryScreen() : nullptr;
    if (screen == nullptr || width == nullptr || height == nullptr) {
        return false;
    }
    const QSize room = screen->availableSize();
    *width = room.width();
    *height = room.height();
    return true;
}

bool ProctylViewIsVisible(ProctylViewRef view) {
    return view != nullptr && view->window.isVisible();
}

void* ProctylViewGetToolkitWindow(ProctylViewRef view) {
    return view != nullptr ? static_cast<QWindow*>(&view->window) : nullptr;
}

int ProctylRunEventLoop(void) {
    // Closing the last window quits (QGuiApplication::quitOnLastWindowClosed, on by default);
    // SIGTERM and SIGINT count as closing it.
    const proctyl::embedding::SignalsAsClose signalsAsClose;
    return QGuiApplication::exec();
}
