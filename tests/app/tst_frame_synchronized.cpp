#include "tst_frame_synchronized.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <memory>

#include "app/platform/frame_synchronized.h"

using namespace std::chrono_literals;

namespace {

std::unique_ptr<QQuickWindow> shownWindow() {
    auto window = std::make_unique<QQuickWindow>();
    window->resize(200, 200);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    // The frames of showing it are over before the test begins.
    QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
    window->update();
    if (!swapped.wait(5000))
        return nullptr;
    QTest::qWait(50);
    return window;
}

// Runs the wait; `done` turns true once it has returned.
QCoro::Task<> waitAndMark(QQuickWindow* window, std::chrono::milliseconds atMost, bool* done) {
    co_await proctyl::frameSynchronized(window, atMost);
    *done = true;
}

}  // namespace

void TestFrameSynchronized::returnsOnceTheWindowSynchronised() {
    const auto window = shownWindow();
    QVERIFY(window);
    std::atomic_int syncs = 0;
    connect(
        window.get(), &QQuickWindow::afterSynchronizing, window.get(), [&] { ++syncs; },
        Qt::DirectConnection);
    // Far longer than the test may take: it returns for the frame, not for its time.
    bool done = false;
    auto waiting = waitAndMark(window.get(), 10min, &done);
    QTest::qWait(100);
    QVERIFY(!done);  // the window drew nothing meanwhile
    QCOMPARE(syncs.load(), 0);

    window->update();
    QVERIFY(QTest::qWaitFor([&] { return done; }, 10000));
    QVERIFY(syncs.load() >= 1);
}

void TestFrameSynchronized::returnsWhenItsTimeIsUpWithoutAFrame_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("never shown") << "hidden";
    QTest::newRow("no window") << "none";
    QTest::newRow("window gone while waiting") << "gone";
}

void TestFrameSynchronized::returnsWhenItsTimeIsUpWithoutAFrame() {
    QFETCH(QString, window);
    auto hidden = std::make_unique<QQuickWindow>();
    hidden->resize(200, 200);
    std::atomic_int syncs = 0;
    connect(
        hidden.get(), &QQuickWindow::afterSynchronizing, hidden.get(), [&] { ++syncs; },
        Qt::DirectConnection);
    hidden->update();
    bool done = false;
    auto waiting = waitAndMark(window == u"none" ? nullptr : hidden.get(), 50ms, &done);
    QVERIFY(!done);  // never at once, without a turn of the event loop
    if (window == u"gone")
        hidden.reset();
    QVERIFY(QTest::qWaitFor([&] { return done; }, 10000));
    QCOMPARE(syncs.load(), 0);
}

QTEST_MAIN(TestFrameSynchronized)
