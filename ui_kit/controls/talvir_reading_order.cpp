/*
 * Keeps a list of items and stacks each one right after the item before it when both have the same
 * parent.
 */
#include "talvir_reading_order.h"

namespace talvir::ui {

TalvirReadingOrder::TalvirReadingOrder(QObject* parent) : QObject(parent) {}

QList<QQuickItem*> TalvirReadingOrder::items() const {
    QList<QQuickItem*> items;
    // An item destroyed since it was set comes back as a null entry.
    for (const QPointer<QQuickItem>& item : items_) items.append(item.data());
    return items;
}

void TalvirReadingOrder::setItems(const QList<QQuickItem*>& items) {
    items_.clear();
    for (QQuickItem* item : items) items_.append(item);
    apply();
    emit itemsChanged();
}

void TalvirReadingOrder::apply() {
    QQuickItem* previous = nullptr;
    for (const QPointer<QQuickItem>& item : items_) {
        if (!item || !item->parentItem())
            continue;
        // stackAfter() works only between siblings.
        if (previous && previous->parentItem() == item->parentItem())
            item->stackAfter(previous);
        previous = item;
    }
}

}  // namespace talvir::ui
