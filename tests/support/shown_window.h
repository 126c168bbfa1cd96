#pragma once

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <memory>

namespace testing_support {

// A shown 200 × 200 Qt Quick window that has drawn a frame and draws nothing more until asked
// (window->update()); nullptr when it could not be shown.
inline std::unique_ptr<QQuickWindow> shownIdleWindow() {
    auto window = std::make_unique<QQuickWindow>();
    window->resize(200, 200);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
    window->update();
    if (!swapped.wait(5000))
        return nullptr;
    // The frames of showing it are over before the test begins.
    QTest::qWait(50);
    return window;
}

// Counts the scene-graph synchronisations of a window, on whichever thread renders it.
class SyncCount {
public:
    explicit SyncCount(QQuickWindow* window) {
        QObject::connect(
            window, &QQuickWindow::afterSynchronizing, window, [count = count_] { ++*count; },
            Qt::DirectConnection);
    }
    int value() const { return count_->load(); }

private:
    std::shared_ptr<std::atomic_int> count_ = std::make_shared<std::atomic_int>(0);
};

}  // namespace testing_support
