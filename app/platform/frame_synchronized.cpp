#include "frame_synchronized.h"

#include <QCoroSignal>
#include <QQuickWindow>
#include <QTimer>

namespace proctyl {

namespace {

// Emits `done` once, on the UI thread: after the window's next synchronisation or when the timer
// runs out, whichever comes first.
class SyncOrTimeout : public QObject {
    Q_OBJECT

public:
    SyncOrTimeout(QQuickWindow* window, std::chrono::milliseconds atMost) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &SyncOrTimeout::finish);
        timer_.start(atMost);
        if (window != nullptr) {
            // Emitted on the render thread with Qt's threaded render loop; queued to this one.
            connect(window, &QQuickWindow::afterSynchronizing, this, &SyncOrTimeout::finish,
                    Qt::QueuedConnection);
        }
    }

signals:
    void done();

private:
    void finish() {
        if (finished_)
            return;
        finished_ = true;
        timer_.stop();
        emit done();
    }

    QTimer timer_;
    bool finished_ = false;
};

}  // namespace

QCoro::Task<> frameSynchronized(QQuickWindow* window, std::chrono::milliseconds atMost) {
    SyncOrTimeout waiting(window, atMost);
    co_await qCoro(&waiting, &SyncOrTimeout::done);
}

}  // namespace proctyl

#include "frame_synchronized.moc"
