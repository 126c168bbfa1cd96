#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace talvir::ui {

// Puts sibling items in the given order among their parent's children, the order in which
// screen readers and Tab meet them, without moving them on screen: for parts that Qt adds in
// another order than they show (a dialog's content after its footer). Items of another parent
// and missing ones are passed over.
class TalvirReadingOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QQuickItem*> items READ items WRITE setItems NOTIFY itemsChanged)

public:
    explicit TalvirReadingOrder(QObject* parent = nullptr);

    QList<QQuickItem*> items() const;
    void setItems(const QList<QQuickItem*>& items);
    // Orders the items again (after one of them was given a new parent).
    Q_INVOKABLE void apply();

signals:
    void itemsChanged();

private:
    QList<QPointer<QQuickItem>> items_;
};

}  // namespace talvir::ui
