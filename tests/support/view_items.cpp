#include "view_items.h"

#include <QtQuickTest/quicktest.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace testing_support {

namespace {

bool seenAs(const QQuickItem* item, Seen seen) {
    switch (seen) {
        case Seen::Shown:
            return shownOnScreen(item);
        case Seen::Visible:
            return item->isVisible();
        case Seen::Any:
            break;
    }
    return true;
}

void collect(QQuickItem* item, const QString& name, Seen seen, QList<QQuickItem*>& found) {
    if (item->objectName() == name && seenAs(item, seen))
        found.append(item);
    for (QQuickItem* child : item->childItems()) collect(child, name, seen, found);
}

// Views that build what follows once a frame has been drawn (the module's FrameDrawn, known here
// by name: the kit's tests use these helpers without the module) are read once it has: a test
// sees the whole view, as a person does a frame after it appears.
bool framePending(const QQuickItem* item) {
    if (item->inherits("proctyl::FrameDrawn"))
        return !item->property("drawn").toBool() && item->window();
    for (const QQuickItem* child : item->childItems()) {
        if (framePending(child))
            return true;
    }
    return false;
}

void waitForFramesDrawn(QQuickItem* under) {
    const auto pending = [under] { return framePending(under); };
    if (!pending())
        return;
    if (!QTest::qWaitFor([&] { return !pending(); }, 5000))
        qWarning() << "a view waited in vain for its window to draw a frame";
    // What was built then is laid out at the window's next polish.
    else if (under->window() && !QQuickTest::qWaitForPolish(under->window()))
        qWarning() << "the window did not polish the items built after a frame in time";
}

}  // namespace

bool shownOnScreen(const QQuickItem* item) {
    for (const QQuickItem* it = item; it; it = it->parentItem()) {
        if (!it->isVisible() || it->opacity() <= 0)
            return false;
    }
    return true;
}

QList<QQuickItem*> itemsNamed(QQuickItem* under, const QString& objectName, Seen seen) {
    QList<QQuickItem*> found;
    if (under)
        collect(under, objectName, seen, found);
    return found;
}

QQuickItem* findShown(QQuickItem* under, const QString& objectName) {
    return findAllShown(under, objectName).value(0);
}

QList<QQuickItem*> findAllShown(QQuickItem* under, const QString& objectName) {
    if (under)
        waitForFramesDrawn(under);
    return itemsNamed(under, objectName, Seen::Shown);
}

bool waitForPolish(QQuickWindow* window) {
    if (!window)
        return false;
    if (!QQuickTest::qWaitForPolish(window)) {
        qWarning() << "the window did not polish its items in time";
        return false;
    }
    return true;
}

QRectF sceneRect(QQuickItem* item) {
    waitForPolish(item->window());
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

void clickCentre(QQuickItem* item) {
    const QPointF centre = sceneRect(item).center();
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
}

QImage grabItem(QQuickItem* item) {
    const QRectF area = sceneRect(item);
    const QImage window = item->window()->grabWindow();
    const qreal ratio = window.devicePixelRatio();
    const QRect pixels(qRound(area.x() * ratio), qRound(area.y() * ratio),
                       qRound(area.width() * ratio), qRound(area.height() * ratio));
    return window.copy(pixels);
}

}  // namespace testing_support
