#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

class QQuickItem;

namespace talvir::ui {

// What a control that unfolds more below it tells screen readers: expandable, and expanded or
// collapsed, never checked. QML's Accessible has no such states; set the attached property on
// the control instead (`TalvirExpansion.expanded: ...`), and its accessible object reports them.
class TalvirExpansion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(TalvirExpansion)
    QML_UNCREATABLE("TalvirExpansion is only available as attached properties.")
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

public:
    explicit TalvirExpansion(QObject* item);
    static TalvirExpansion* qmlAttachedProperties(QObject* object);
    // The attached object of `item`, if it has one.
    static TalvirExpansion* of(const QObject* item);

    bool expanded() const { return expanded_; }
    void setExpanded(bool expanded);

signals:
    void expandedChanged();

private:
    QPointer<QQuickItem> item_;
    bool expanded_ = false;
};

}  // namespace talvir::ui
