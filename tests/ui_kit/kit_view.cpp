/*
 * Builds one QML item, from inline source or a URL, and shows it filling a window that each
 * KitView owns along with its engine. Both ways of loading end in place(), which keeps the item as
 * the root that searches start from by default. Searches and clicks go through the shared view
 * helpers.
 */
#include "kit_view.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QTest>

Q_IMPORT_QML_PLUGIN(TalvirUiPlugin)

KitView::KitView() {
    // The style can be chosen only before the first view of the process is loaded.
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        return true;
    }();
    Q_UNUSED(styled);
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    window_ = std::make_unique<QQuickWindow>();
}

KitView::~KitView() {
    // The window is only the root's visual parent and does not delete it. The root goes first,
    // while its window and engine still exist, and the engine goes last.
    delete root_;
    window_.reset();
    engine_.reset();
}

bool KitView::show(const QByteArray& qml, QSize size) {
    QQmlComponent component(engine_.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/kit_test/Inline.qml")));
    return place(component.create(), component.errorString(), size);
}

bool KitView::showUrl(const QUrl& url, QSize size) {
    QQmlComponent component(engine_.get(), url);
    return place(component.create(), component.errorString(), size);
}

// A null `created` and an object that is not an item both fail the cast; deleting null does
// nothing.
bool KitView::place(QObject* created, const QString& errors, QSize size) {
    root_ = qobject_cast<QQuickItem*>(created);
    if (root_ == nullptr) {
        qWarning().noquote() << "cannot build the view:" << errors;
        delete created;
        return false;
    }
    root_->setParentItem(window_->contentItem());
    resize(size);
    window_->show();
    return QTest::qWaitForWindowExposed(window_.get());
}

void KitView::resize(QSize size) {
    window_->resize(size);
    // The root does not follow the window's size by itself. Before a view is built there is no
    // root, and only the window changes.
    if (root_)
        root_->setSize(size);
}

QQuickItem* KitView::find(const QString& objectName, QQuickItem* under) const {
    return findAll(objectName, under).value(0);
}

// Unlike find(), this waits for views that build part of themselves after a first frame.
QQuickItem* KitView::findVisible(const QString& objectName, QQuickItem* under) const {
    return testing_support::findShown(under ? under : root_, objectName);
}

QList<QQuickItem*> KitView::findAll(const QString& objectName, QQuickItem* under) const {
    return testing_support::itemsNamed(under ? under : root_, objectName,
                                       testing_support::Seen::Any);
}

void KitView::click(QQuickItem* item) {
    testing_support::clickCentre(item);
}
