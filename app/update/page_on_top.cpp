/*
 * Tells whether an item's page is showing by climbing its parents twice: to the nearest navigator,
 * then to that navigator's direct child, which must be its current item.
 */
#include "page_on_top.h"

#include <QQuickItem>

namespace proctyl {

namespace {
const QString navigatorName = QStringLiteral("navigator");

// The child of `navigator` on the way up from `item`: the page that holds it.
const QQuickItem* pageOf(const QQuickItem* item, const QQuickItem* navigator) {
    while (item && item->parentItem() != navigator) item = item->parentItem();
    return item;
}
}  // namespace

QQuickItem* navigatorAbove(const QQuickItem* item) {
    for (QQuickItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (up->objectName() == navigatorName)
            return up;
    }
    return nullptr;
}

bool pageIsCurrent(const QQuickItem* item) {
    if (!item || !item->window())
        return false;
    const QQuickItem* navigator = navigatorAbove(item);
    if (!navigator)
        return true;
    // A missing property, or one that holds no item, reads as null, and the page then counts as
    // not current.
    const auto* current = navigator->property("currentItem").value<QQuickItem*>();
    return current && pageOf(item, navigator) == current;
}

}  // namespace proctyl
