#include "frame_drawn.h"

#include <QPointer>
#include <QQuickWindow>
#include <atomic>
#include <memory>

namespace proctyl {

FrameDrawn::FrameDrawn(QQuickItem* parent) : QQuickItem(parent) {
    // Shows nothing and takes no place in a layout.
    setVisible(false);
    // Made with its parent, it was in the window before itemChange reached this class.
    if (window())
        watch(window());
}

FrameDrawn::~FrameDrawn() {
    stopWatching();
}

void FrameDrawn::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && !drawn_)
        watch(value.window);
}

void FrameDrawn::watch(QQuickWindow* window) {
    stopWatching();
    if (!window)
        return;
    // Both signals come from the thread that renders, the render thread with Qt's threaded render
    // loop. The scene is synchronised while this thread waits, so no synchronisation runs now:
    // each one from here on carries this item. The end of a frame that was being drawn already
    // does not count: it comes before the next synchronisation.
    auto synced = std::make_shared<std::atomic_bool>(false);
    synchronized_ = connect(
        window, &QQuickWindow::afterSynchronizing, window, [synced] { *synced = true; },
        Qt::DirectConnection);
    swapped_ = connect(
        window, &QQuickWindow::frameSwapped, window,
        [synced, window, self = QPointer<FrameDrawn>(this)] {
            if (!*synced)
                return;
            // Back on the window's thread, where the item may have gone meanwhile.
            QMetaObject::invokeMethod(
                window,
                [self] {
                    if (self)
                        self->markDrawn();
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void FrameDrawn::markDrawn() {
    if (drawn_)
        return;
    stopWatching();
    drawn_ = true;
    emit drawnChanged();
}

void FrameDrawn::stopWatching() {
    disconnect(synchronized_);
    disconnect(swapped_);
}

}  // namespace proctyl
