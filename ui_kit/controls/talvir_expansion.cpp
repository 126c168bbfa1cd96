#include "talvir_expansion.h"

#include <QtQml/qqml.h>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QAccessible>
#include <QQuickItem>

namespace talvir::ui {

namespace {

// The item's usual accessible object, with the states of a control that unfolds.
class ExpandableItemAccessible final : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        const TalvirExpansion* expansion = TalvirExpansion::of(object());
        state.checkable = false;
        state.checked = false;
        state.expandable = true;
        state.expanded = expansion != nullptr && expansion->expanded();
        state.collapsed = !state.expanded;
        return state;
    }
};

QAccessibleInterface* expandableItemFactory(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    return item != nullptr && TalvirExpansion::of(item) != nullptr
               ? new ExpandableItemAccessible(item)
               : nullptr;
}

}  // namespace

TalvirExpansion::TalvirExpansion(QObject* item)
    : QObject(item), item_(qobject_cast<QQuickItem*>(item)) {
    // Asked after Qt Quick's own factory was installed, so asked first (the last one installed
    // is asked first).
    static const bool installed = [] {
        QAccessible::installFactory(&expandableItemFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // An accessible object made for the item before this one was attached (a screen reader was
    // on while the item was built) is made anew, by the factory above; looked at once this one
    // is the item's, after the item is built.
    if (item_ && QAccessible::isActive()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(item_);
                if (existing != nullptr &&
                    dynamic_cast<ExpandableItemAccessible*>(existing) == nullptr)
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
            },
            Qt::QueuedConnection);
    }
}

TalvirExpansion* TalvirExpansion::qmlAttachedProperties(QObject* object) {
    return new TalvirExpansion(object);
}

TalvirExpansion* TalvirExpansion::of(const QObject* item) {
    return qobject_cast<TalvirExpansion*>(
        qmlAttachedPropertiesObject<TalvirExpansion>(item, false));
}

void TalvirExpansion::setExpanded(bool expanded) {
    if (expanded == expanded_)
        return;
    expanded_ = expanded;
    emit expandedChanged();
    if (item_) {
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(item_.data(), changed);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace talvir::ui
