#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QQuickItem;
class QQuickWindow;

namespace testing_support {

// What a person sees of a real Qt Quick window, for every view test. Layouts, Flows and the like
// place their items only when the window polishes, at its next frame, so each helper that reads
// geometry first waits for that polish; without it a click can land where an item stood before.

// The item and every ancestor visible and not fully transparent.
bool shownOnScreen(const QQuickItem* item);
// Which items a search takes.
enum class Seen {
    Shown,    // shownOnScreen
    Visible,  // visible with every ancestor, also while fully transparent (a toast fading in)
    Any,      // every item built, shown or not
};
// Every item with this objectName below `under` (itself included) that is seen so, in the order
// of the item tree, as the window holds them now.
QList<QQuickItem*> itemsNamed(QQuickItem* under, const QString& objectName, Seen seen);
// The first item with this objectName below `under` (itself included) that is shown on screen,
// in the order of the item tree, or nullptr.
QQuickItem* findShown(QQuickItem* under, const QString& objectName);
// All of them, in the order of the item tree.
QList<QQuickItem*> findAllShown(QQuickItem* under, const QString& objectName);

// Waits until every item of `window` that asked for a polish has had it.
bool waitForPolish(QQuickWindow* window);
// The item's bounds in its window's coordinates, once laid out.
QRectF sceneRect(QQuickItem* item);
// Clicks the centre of `item` in its window, once laid out.
void clickCentre(QQuickItem* item);
// What `item` shows, cut from a picture of its window, once laid out.
QImage grabItem(QQuickItem* item);

}  // namespace testing_support
