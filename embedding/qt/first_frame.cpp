#include "first_frame.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include "log.h"

namespace proctyl::embedding {

namespace {

// Animators (RotationAnimator and its kind) run on the scene graph's side. A hidden window's
// off-screen frame builds that side and tears it down again, and the animators started for that
// frame stop with it while their QML objects still say they run: a progress ring would stand
// still. Started again, they run with the scene graph the window builds when it is shown.
// (Animations that the GUI thread drives are not affected.)
void restartAnimators(QQuickItem& item) {
    // Along the items of the scene, which are not all QObject children of one another (a page
    // on a StackView is not); an animator is a QObject child of its item.
    for (QObject* object : item.children()) {
        if (object->inherits("QQuickAnimator") && object->property("running").toBool())
            QMetaObject::invokeMethod(object, "restart");
    }
    for (QQuickItem* child : item.childItems()) restartAnimators(*child);
}

}  // namespace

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
    if (!window_.isVisible() && firstFrameDrawnInShownWindow(window_)) {
        // Drawn once, into the window; reported when it is swapped.
        window_.showNormal();
        return;
    }
    renderOffScreen();
}

void FrameScheduler::renderOffScreen() {
    if (window_.grabWindow().isNull()) {
        // Still reported: a window that never appears is worse than one drawn a moment late.
        qCWarning(lcEmbedding) << "could not render the hidden window off screen";
    }
    restartAnimators(*window_.contentItem());
    frameProduced_();
}

}  // namespace proctyl::embedding
