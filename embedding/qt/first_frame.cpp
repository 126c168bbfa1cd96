#include "first_frame.h"

#include <QImage>
#include <QQuickWindow>

#include "log.h"

namespace proctyl::embedding {

FrameScheduler::FrameScheduler(QQuickWindow& window, std::function<void()> frameProduced)
    : window_(window), frameProduced_(std::move(frameProduced)) {
    // Queued: the threaded render loop emits it on the render thread.
    connect(
        &window_, &QQuickWindow::frameSwapped, this,
        [this] {
            if (rootReady_) {
                frameProduced_();
            }
        },
        Qt::QueuedConnection);
}

void FrameScheduler::requestFrame() {
    frameWanted_ = true;
    if (rootReady_) {
        scheduleFrame();
    }
}

void FrameScheduler::rootReady() {
    rootReady_ = true;
    if (frameWanted_) {
        scheduleFrame();
    }
}

void FrameScheduler::scheduleFrame() {
    if (frameScheduled_) {
        return;
    }
    frameScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            frameScheduled_ = false;
            produceFrame();
        },
        Qt::QueuedConnection);
}

void FrameScheduler::produceFrame() {
    frameWanted_ = false;
    if (window_.isExposed()) {
        window_.update();
        return;
    }
    if (window_.grabWindow().isNull()) {
        // Still reported: a window that never appears is worse than one drawn a moment late.
        qCWarning(lcEmbedding) << "could not render the hidden window off screen";
    }
    frameProduced_();
}

}  // namespace proctyl::embedding
