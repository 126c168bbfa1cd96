#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QString>
#include <memory>
#include <vector>

#include "state/container.h"
#include "state/manual_scheduler.h"
#include "support/view_items.h"

namespace testing_support {

// A real QML view of one of the module's views, with its own container (so a test can override
// holders) and a manual clock.
class QmlViewFixture {
public:
    // With no scheduler the fixture runs on a manual clock; pass a QtScheduler for real time.
    explicit QmlViewFixture(std::vector<state::Override> overrides,
                            std::shared_ptr<state::Scheduler> scheduler = nullptr);
    ~QmlViewFixture();

    // Loads the module's view `fileName` (e.g. "HostPage.qml") into a shown window.
    bool show(const QString& fileName, QSize size = {760, 820});

    // The kit's theme with text `scale` times larger, as the module installs it for a reader who
    // asked the system for bigger text. Call before show().
    void installScaledTheme(qreal scale);

    QQuickView& view() { return *view_; }
    QQuickItem* root() { return view_->rootObject(); }
    state::Container& container() { return *container_; }
    state::ManualScheduler& clock() { return *clock_; }
    // For timers that hold the clock weakly (state::ScopedTimer).
    std::weak_ptr<state::ManualScheduler> clockHandle() const { return clock_; }

    // The item with this objectName in the window (popups included) that is visible, or nullptr.
    QQuickItem* visibleItem(const QString& objectName);
    // The text of the first visible item with this objectName.
    QString textOf(const QString& objectName);
    // Clicks the centre of a visible item, once the window has laid it out.
    bool click(const QString& objectName);
    // Waits until the window has laid out its items; call it before reading an item's geometry
    // (or read it with sceneRect of view_items.h, which waits itself).
    bool waitForLayout();

private:
    std::shared_ptr<state::ManualScheduler> clock_;
    std::unique_ptr<state::Container> container_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickView> view_;
};

}  // namespace testing_support
