#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QQuickItem>

namespace proctyl {

// Turns `drawn` true once a frame that holds this item has reached its window: the frame after
// the one being drawn when the item entered the window. For a view that puts what matters first
// on screen and builds the rest after it. Stays true; a window that never draws leaves it false.
class FrameDrawn : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)

public:
    explicit FrameDrawn(QQuickItem* parent = nullptr);
    ~FrameDrawn() override;

    bool drawn() const { return drawn_; }

signals:
    void drawnChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void watch(QQuickWindow* window);
    void markDrawn();
    void stopWatching();

    bool drawn_ = false;
    QMetaObject::Connection synchronized_;
    QMetaObject::Connection swapped_;
};

}  // namespace proctyl
