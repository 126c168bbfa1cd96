#include "show_projection.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QQuickItem>
#include <coroutine>
#include <exception>
#include <stdexcept>

#include "full_screen.h"
#include "navigator.h"

namespace proctyl {

namespace {

const QUrl projectionPageUrl(QStringLiteral("qrc:/qt/qml/Proctyl/ProjectionPage.qml"));

QCoro::Task<> enterFullScreen() {
    try {
        co_await setFullScreen(true);
    } catch (const std::exception& error) {
        qWarning().noquote() << "The window could not enter full screen:" << error.what();
    }
}

// Resumes once the page is gone. The navigator deletes a page it took off later, from the event
// loop; the waiter resumes from the event loop too, never inside the page's destructor.
struct PageGone {
    QPointer<QQuickItem> page;

    bool await_ready() const noexcept { return page.isNull(); }
    void await_suspend(std::coroutine_handle<> handle) {
        QObject::connect(
            page, &QObject::destroyed, QCoreApplication::instance(), [handle] { handle.resume(); },
            Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

}  // namespace

QCoro::Task<> showProjection(QQuickItem* context, QStringList urls) {
    QQuickItem* navigator = navigatorOf(context);
    if (!navigator)
        throw std::runtime_error("the projection has no navigator to be shown on");

    enterFullScreen();
    const QVariantMap properties{{QStringLiteral("urls"), urls}};
    PageGone gone{pushPage(navigator, projectionPageUrl, properties)};
    co_await gone;
    co_await setFullScreen(false);
}

}  // namespace proctyl
