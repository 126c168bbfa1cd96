#pragma once

#include <QObject>
#include <functional>

class QQuickWindow;

namespace proctyl::embedding {

// Produces frames of the window on request and reports each frame that shows the module's root.
//
// Qt Quick renders nothing into a window that is not exposed, and the host shows its window only
// once a frame exists, so that it never appears empty. Where the window system shows nothing of a
// window before the window has drawn into it (firstFrameDrawnInShownWindow), a request on a
// hidden window shows it and the frame is drawn once, in the window itself, and reported when it
// is on screen. Elsewhere the frame is rendered once off screen first
// (QQuickWindow::grabWindow() does that for a window that is not visible), which also builds the
// scene graph's content, and the window draws it again when it is shown; that off-screen frame
// stops the window's animators, so they are started again after it. On an exposed window a
// request asks for an update and reports the frame when it is swapped.
class FrameScheduler;

// Whether the window system shows nothing of `window` before it has drawn a frame into it, so
// that it may be shown for its first frame (platform side: linux_window.cpp, windows_view.cpp).
bool firstFrameDrawnInShownWindow(const QQuickWindow& window);

class FrameScheduler final : public QObject {
public:
    FrameScheduler(QQuickWindow& window, std::function<void()> frameProduced);

    // Asks for a frame soon; before the root is set, as soon as it is.
    void requestFrame();
    void rootReady();

private:
    void scheduleFrame();
    void produceFrame();
    void renderOffScreen();

    QQuickWindow& window_;
    std::function<void()> frameProduced_;
    bool rootReady_ = false;
    bool frameWanted_ = false;
    bool frameScheduled_ = false;
};

}  // namespace proctyl::embedding
