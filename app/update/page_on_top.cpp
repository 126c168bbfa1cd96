#include "page_on_top.h"

#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QtQuickTemplates2/private/qquickoverlay_p_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QQuickItem>
#include <QQuickWindow>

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

bool popupOpen(QQuickWindow* window) {
    if (!window)
        return false;
    QQuickOverlay* overlay = QQuickOverlay::overlay(window);
    if (!overlay)
        return false;
    for (const QQuickPopup* popup : QQuickOverlayPrivate::get(overlay)->allPopups) {
        // A menu is not modal, yet a dialog opened over it would take Escape from it.
        if (popup->isVisible() && !popup->inherits("QQuickToolTip"))
            return true;
    }
    return false;
}

bool pageOnTop(const QQuickItem* item) {
    if (!item || !item->window() || popupOpen(item->window()))
        return false;
    const QQuickItem* navigator = navigatorAbove(item);
    if (!navigator)
        return true;
    const auto* current = navigator->property("currentItem").value<QQuickItem*>();
    return current && pageOf(item, navigator) == current;
}

}  // namespace proctyl
