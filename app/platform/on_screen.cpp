/*
 * Climbs the QObject parents to the nearest QQuickItem and answers by that item's window alone;
 * false without one.
 */
#include "on_screen.h"

#include <QQuickItem>

namespace proctyl {

bool isOnScreen(const QObject* viewObject) {
    for (const QObject* object = viewObject; object; object = object->parent()) {
        if (const auto* item = qobject_cast<const QQuickItem*>(object))
            return item->window() != nullptr;
    }
    return false;
}

}  // namespace proctyl
