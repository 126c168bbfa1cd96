/*
 * Scrolls a flickable so that the item gaining focus in its window comes into view. A new
 * flickable or window leads to watchWindow(), which holds one connection to that window's focus
 * changes; each change runs showFocusedItem(), which has contentYShowing() work out the position.
 */
#include "talvir_focus_scroll.h"

#include <QQuickWindow>
#include <algorithm>

namespace talvir::ui {

qreal contentYShowing(qreal contentY, qreal viewHeight, qreal contentHeight, qreal top,
                      qreal bottom, qreal margin) {
    qreal y = contentY;
    if (bottom + margin > y + viewHeight)
        y = bottom + margin - viewHeight;
    // Tested second so that the top wins when both edges cannot fit: from 0, a view of 100, span
    // 50 to 200 and margin 16 give 116, then 34.
    if (top - margin < y)
        y = top - margin;
    // The inner max keeps the upper bound from falling below 0, which std::clamp forbids, when the
    // content is shorter than the view.
    return std::clamp<qreal>(y, 0, std::max<qreal>(0, contentHeight - viewHeight));
}

TalvirFocusScroll::TalvirFocusScroll(QObject* parent) : QObject(parent) {}

void TalvirFocusScroll::setFlickable(QQuickItem* flickable) {
    if (flickable == flickable_)
        return;
    if (flickable_)
        disconnect(flickable_, nullptr, this, nullptr);
    flickable_ = flickable;
    if (flickable_)
        connect(flickable_, &QQuickItem::windowChanged, this, &TalvirFocusScroll::watchWindow);
    // Needed for a null flickable too, to drop the old window's connection.
    watchWindow();
    emit flickableChanged();
}

void TalvirFocusScroll::setMargin(qreal margin) {
    if (qFuzzyCompare(margin, margin_))
        return;
    margin_ = margin;
    emit marginChanged();
}

void TalvirFocusScroll::watchWindow() {
    disconnect(focusWatch_);
    QQuickWindow* window = flickable_ ? flickable_->window() : nullptr;
    if (window)
        focusWatch_ = connect(window, &QQuickWindow::activeFocusItemChanged, this,
                              &TalvirFocusScroll::showFocusedItem);
}

void TalvirFocusScroll::showFocusedItem() {
    QQuickWindow* window = flickable_ ? flickable_->window() : nullptr;
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    const auto* content =
        flickable_ ? flickable_->property("contentItem").value<QQuickItem*>() : nullptr;
    // Only what scrolls with the page: a menu or a dialog stands above it.
    if (!focused || !content || !content->isAncestorOf(focused))
        return;
    const QRectF span = focused->mapRectToItem(content, focused->boundingRect());
    const qreal contentY = flickable_->property("contentY").toReal();
    const qreal shown = contentYShowing(contentY, flickable_->height(),
                                        flickable_->property("contentHeight").toReal(), span.top(),
                                        span.bottom(), margin_);
    // Adding 1 keeps the comparison meaningful at 0, where qFuzzyCompare is too strict.
    if (!qFuzzyCompare(shown + 1, contentY + 1))
        flickable_->setProperty("contentY", shown);
}

}  // namespace talvir::ui
