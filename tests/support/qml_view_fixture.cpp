/*
 * Puts a QML view, its engine and a state container together for a test, and finds, reads and
 * clicks items in the window. The constructor attaches the container to the engine, so that show()
 * can then load a view that uses its holders. Item lookups need a view and find nothing before
 * show().
 */
#include "qml_view_fixture.h"

#include <QQuickStyle>
#include <QTest>

#include "app/platform/platform_holders.h"
#include "state/qml_link.h"
#include "theme/theme.h"
#include "view_items.h"

namespace testing_support {

QmlViewFixture::QmlViewFixture(std::vector<state::Override> overrides,
                               std::shared_ptr<state::Scheduler> scheduler) {
    if (!scheduler) {
        // clock_ is set only here. When the caller passes a scheduler it stays null, and clock()
        // must not be used.
        clock_ = std::make_shared<state::ManualScheduler>();
        scheduler = clock_;
    }
    container_ = std::make_unique<state::Container>(std::move(scheduler), std::move(overrides));
    // The style can be chosen only before the first view of the process is loaded.
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        return true;
    }();
    Q_UNUSED(styled);
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    state::attachContainer(*engine_, *container_);
#ifdef PROCTYL_APP_ASSETS_DIR
    container_->notifier(proctyl::assetsFolderProvider)
        ->set(QStringLiteral(PROCTYL_APP_ASSETS_DIR));
#endif
}

QmlViewFixture::~QmlViewFixture() {
    // Takes things down in reverse order of use: the view's items need the engine, and the engine
    // is attached to the container.
    view_.reset();
    engine_.reset();
    container_.reset();
}

bool QmlViewFixture::show(const QString& fileName, QSize size) {
    // A second show() replaces the view but keeps engine and container, so the holders' state
    // carries over.
    view_ = std::make_unique<QQuickView>(engine_.get(), nullptr);
    view_->setResizeMode(QQuickView::SizeRootObjectToView);
    view_->resize(size);
    view_->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Proctyl/") + fileName));
    if (view_->status() != QQuickView::Ready) {
        for (const auto& error : view_->errors()) qWarning() << error.toString();
        return false;
    }
    view_->show();
    return QTest::qWaitForWindowExposed(view_.get());
}

void QmlViewFixture::installScaledTheme(qreal scale) {
    talvir::ui::TalvirTheme::install(*engine_,
                                     talvir::ui::TalvirTheme::light().withTextScale(scale));
}

QQuickItem* QmlViewFixture::visibleItem(const QString& objectName) {
    // From the window's content item, so that popups (menus, dialogs, toasts) are found too.
    return view_ ? findShown(view_->contentItem(), objectName) : nullptr;
}

QString QmlViewFixture::textOf(const QString& objectName) {
    QQuickItem* item = visibleItem(objectName);
    // An empty string can mean a missing item as well as an empty text.
    return item ? item->property("text").toString() : QString();
}

bool QmlViewFixture::click(const QString& objectName) {
    QQuickItem* item = visibleItem(objectName);
    if (!item)
        return false;
    clickCentre(item);
    return true;
}

bool QmlViewFixture::waitForLayout() {
    return view_ && waitForPolish(view_.get());
}

}  // namespace testing_support
