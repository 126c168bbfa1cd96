#include "full_screen.h"

#include <QScreen>
#include <QWindow>

namespace proctyl::window_control {

namespace {

// What full screen replaced. A child of the window, so it lives and dies with it.
class RestoreRecord final : public QObject {
    Q_OBJECT

public:
    explicit RestoreRecord(QWindow& window)
        : QObject(&window),
          geometry(window.geometry()),
          states(window.windowStates() & ~Qt::WindowFullScreen) {}

    const QRect geometry;
    const Qt::WindowStates states;
    bool waitingForShow = false;
};

RestoreRecord* recordOf(QWindow& window) {
    return window.findChild<RestoreRecord*>(QString(), Qt::FindDirectChildrenOnly);
}

void enter(QWindow& window) {
    window.setWindowStates(Qt::WindowFullScreen);
    // Without a window manager nothing acts on the state; the geometry covers the screen anyway.
    if (const QScreen* screen = window.screen()) {
        window.setGeometry(screen->geometry());
    }
}

void leave(QWindow& window, const RestoreRecord* record) {
    window.setWindowStates(record != nullptr ? record->states : Qt::WindowNoState);
    if (record != nullptr) {
        window.setGeometry(record->geometry);
    }
}

}  // namespace

void setFullScreen(QWindow& window, bool on) {
    RestoreRecord* record = recordOf(window);
    const bool pending = record != nullptr && record->waitingForShow;
    const bool isOn = pending || window.windowStates().testFlag(Qt::WindowFullScreen);
    if (on == isOn) {
        if (!on) {
            // Full screen ended some other way (the window manager): the record is stale.
            delete record;
        }
        return;
    }
    if (!on) {
        if (!pending) {
            leave(window, record);
        }
        delete record;
        return;
    }
    delete record;
    record = new RestoreRecord(window);
    if (window.isVisible()) {
        enter(window);
        return;
    }
    // Showing the window sets its state anew (the runner shows it normal at its first frame).
    record->waitingForShow = true;
    QObject::connect(
        &window, &QWindow::visibleChanged, record,
        [record, &window](bool visible) {
            record->waitingForShow = false;
            if (visible) {
                enter(window);
            }
        },
        Qt::SingleShotConnection);
}

}  // namespace proctyl::window_control

#include "full_screen.moc"
