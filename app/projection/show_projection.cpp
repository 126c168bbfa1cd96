#include "show_projection.h"

#include <QCoroSignal>
#include <QObject>
#include <QQuickItem>
#include <stdexcept>

#include "app/platform/detached_task.h"
#include "app/platform/navigator.h"
#include "full_screen.h"

namespace proctyl {

namespace {

const QUrl projectionPageUrl(QStringLiteral("qrc:/qt/qml/Proctyl/ProjectionPage.qml"));

// The end of a page as a signal of an object that the waiting coroutine owns: a signal of the page
// itself, sent while it is being destroyed, would never reach a wait queued on the page. The
// navigator deletes a page it took off later, from the event loop, and the wait resumes from the
// event loop too, never inside the page's destructor.
class PageGone : public QObject {
    Q_OBJECT

public:
    explicit PageGone(QObject* page) { connect(page, &QObject::destroyed, this, &PageGone::gone); }

signals:
    void gone();
};

}  // namespace

QCoro::Task<> showProjection(MethodChannels* channels, QQuickItem* context, QStringList urls) {
    QQuickItem* navigator = navigatorOf(context);
    if (!navigator)
        throw std::runtime_error("the projection has no navigator to be shown on");

    runDetached(setFullScreen(channels, true), "The window could not enter full screen:");
    const QVariantMap properties{{QStringLiteral("urls"), urls}};
    PageGone gone(pushPage(navigator, projectionPageUrl, properties));
    co_await qCoro(&gone, &PageGone::gone);
    co_await setFullScreen(channels, false);
}

}  // namespace proctyl

#include "show_projection.moc"
