#include "address_view.h"

#include <QtQuickTest/quicktest.h>
#include <QTest>

namespace address_testing {

namespace {

bool shownOnScreen(const QQuickItem* item) {
    for (const QQuickItem* it = item; it; it = it->parentItem()) {
        if (!it->isVisible() || it->opacity() <= 0)
            return false;
    }
    return true;
}

void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
    if (item->objectName() == name && shownOnScreen(item))
        found << item;
    for (QQuickItem* child : item->childItems()) collect(child, name, found);
}

}  // namespace

proctyl::HostStatus statusWith(const QStringList& urls, qint64 port) {
    proctyl::HostStatus status;
    status.installed = true;
    status.running = true;
    status.responding = true;
    status.port = port;
    status.urls = urls;
    return status;
}

QList<QQuickItem*> visibleItems(QQuickItem* root, const QString& objectName) {
    QList<QQuickItem*> found;
    if (root)
        collect(root, objectName, found);
    return found;
}

QStringList textsOf(const QList<QQuickItem*>& items) {
    QStringList texts;
    for (QQuickItem* item : items) texts << item->property("text").toString();
    return texts;
}

bool settle(QQuickWindow* window) {
    return QQuickTest::qWaitForPolish(window);
}

void clickItem(QQuickItem* item) {
    settle(item->window());
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
}

QImage grabItem(QQuickItem* item) {
    settle(item->window());
    const QImage window = item->window()->grabWindow();
    const qreal ratio = window.devicePixelRatio();
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRect pixels(qRound(area.x() * ratio), qRound(area.y() * ratio),
                       qRound(area.width() * ratio), qRound(area.height() * ratio));
    return window.copy(pixels);
}

}  // namespace address_testing
