#pragma once

#include <QObject>
#include <functional>

class QQuickWindow;

namespace proctyl::embedding {

// Produces frames of the window on request and reports each frame that shows the module's root.
//
// Qt Quick renders nothing into a window that is not exposed, and the host shows its window only
// once a frame exists. A request on such a window therefore renders the scene once off screen
// (QQuickWindow::grabWindow() does that for a window that is not visible), which also builds
// the scene graph's content; on an exposed window it asks for an update and reports the frame
// when it is swapped. The off-screen frame stops the window's animators, so they are started
// again after it. The same holds whether the window is the top-level one (Linux) or the child
// of a host window that is still hidden (Windows).
class FrameScheduler final : public QObject {
public:
    FrameScheduler(QQuickWindow& window, std::function<void()> frameProduced);

    // Asks for a frame soon; before the root is set, as soon as it is.
    void requestFrame();
    void rootReady();

private:
    void scheduleFrame();
    void produceFrame();

    QQuickWindow& window_;
    std::function<void()> frameProduced_;
    bool rootReady_ = false;
    bool frameWanted_ = false;
    bool frameScheduled_ = false;
};

}  // namespace proctyl::embedding
