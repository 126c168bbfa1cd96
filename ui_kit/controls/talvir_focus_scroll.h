#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace talvir::ui {

// Where a view `viewHeight` high, scrolled to `contentY` over content `contentHeight` high, must
// scroll so that the span from `top` to `bottom` of the content shows with `margin` around it:
// where it is when the span shows already, else by the least that shows it (its top when it is
// taller than the view), never beyond the content's ends.
qreal contentYShowing(qreal contentY, qreal viewHeight, qreal contentHeight, qreal top,
                      qreal bottom, qreal margin);

// Keeps the item with the keyboard focus in view in `flickable` (a Flickable, or a ScrollView's
// content item): Tab through a page taller than its window would otherwise put the focus below
// the fold, and after Tab wraps above it.
class TalvirFocusScroll : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)
    // Room kept around the focused item, for its focus ring and what stands next to it.
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY marginChanged)

public:
    explicit TalvirFocusScroll(QObject* parent = nullptr);

    QQuickItem* flickable() const { return flickable_; }
    void setFlickable(QQuickItem* flickable);
    qreal margin() const { return margin_; }
    void setMargin(qreal margin);

signals:
    void flickableChanged();
    void marginChanged();

private:
    void watchWindow();
    void showFocusedItem();

    QPointer<QQuickItem> flickable_;
    qreal margin_ = 16;
    QMetaObject::Connection windowWatch_;
    QMetaObject::Connection focusWatch_;
};

}  // namespace talvir::ui
