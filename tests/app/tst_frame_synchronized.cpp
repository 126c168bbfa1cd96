#include "tst_frame_synchronized.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "app/platform/frame_synchronized.h"
#include "support/shown_window.h"

using namespace std::chrono_literals;

namespace {

// Runs the wait; `done` turns true once it has returned.
QCoro::Task<> waitAndMark(QQuickWindow* window, std::chrono::milliseconds atMost, bool* done) {
    co_await proctyl::frameSynchronized(window, atMost);
    *done = true;
}

}  // namespace

void TestFrameSynchronized::returnsOnceTheWindowSynchronised() {
    const auto window = testing_support::shownIdleWindow();
    QVERIFY(window);
    const testing_support::SyncCount syncs(window.get());
    // Far longer than the test may take: it returns for the frame, not for its time.
    bool done = false;
    auto waiting = waitAndMark(window.get(), 10min, &done);
    QTest::qWait(100);
    QVERIFY(!done);  // the window drew nothing meanwhile
    QCOMPARE(syncs.value(), 0);

    window->update();
    QVERIFY(QTest::qWaitFor([&] { return done; }, 10000));
    QVERIFY(syncs.value() >= 1);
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
    const testing_support::SyncCount syncs(hidden.get());
    hidden->update();
    bool done = false;
    auto waiting = waitAndMark(window == u"none" ? nullptr : hidden.get(), 50ms, &done);
    QVERIFY(!done);  // never at once, without a turn of the event loop
    if (window == u"gone")
        hidden.reset();
    QVERIFY(QTest::qWaitFor([&] { return done; }, 10000));
    QCOMPARE(syncs.value(), 0);
}

QTEST_MAIN(TestFrameSynchronized)
