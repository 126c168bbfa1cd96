#include <QGuiApplication>

#include "linux_signals.h"
#include "proctyl/embedding.h"
#include "view.h"

namespace proctyl::embedding {
class NativeViewParent {};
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
