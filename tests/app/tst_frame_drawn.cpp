#include "tst_frame_drawn.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <memory>

#include "app/platform/frame_drawn.h"
#include "support/shown_window.h"

using proctyl::FrameDrawn;

void TestFrameDrawn::notDrawnWhileTheWindowDrawsNothing() {
    QQuickWindow hidden;
    FrameDrawn gate(hidden.contentItem());
    QTest::qWait(200);
    QVERIFY(!gate.drawn());

    FrameDrawn loose;
    QTest::qWait(50);
    QVERIFY(!loose.drawn());
}

void TestFrameDrawn::drawnByTheFrameAfterItCameInOnce() {
    const auto window = testing_support::shownIdleWindow();
    QVERIFY(window);
    FrameDrawn gate(window->contentItem());
    QSignalSpy drawn(&gate, &FrameDrawn::drawnChanged);
    QVERIFY(!gate.drawn());
    window->update();
    QVERIFY(drawn.wait(5000));
    QVERIFY(gate.drawn());
    // More frames change nothing.
    QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
    window->update();
    QVERIFY(swapped.wait(5000));
    QTest::qWait(50);
    QCOMPARE(drawn.size(), 1);
    QVERIFY(gate.drawn());
}

void TestFrameDrawn::frameUnderWayWhenItCameInDoesNotCount() {
    const auto window = testing_support::shownIdleWindow();
    QVERIFY(window);
    const testing_support::SyncCount syncs(window.get());
    // Each frame takes a while to draw: with a render thread, this thread goes on meanwhile.
    connect(
        window.get(), &QQuickWindow::beforeRendering, window.get(), [] { QThread::msleep(30); },
        Qt::DirectConnection);
    for (int round = 0; round < 5; ++round) {
        // The item comes in while a frame synchronised without it is still being drawn (with a
        // render thread; without one, the frame has ended by then).
        const int syncsBefore = syncs.value();
        QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
        window->update();
        // Checked as soon as each event is handled (QTRY_* looks only every 50 ms).
        QVERIFY(QTest::qWaitFor([&] { return syncs.value() > syncsBefore; }, 5000));
        FrameDrawn gate(window->contentItem());
        QSignalSpy drawn(&gate, &FrameDrawn::drawnChanged);
        if (swapped.isEmpty()) {
            QVERIFY(swapped.wait(5000));
            QTest::qWait(20);
            QVERIFY2(!gate.drawn(), qPrintable(QString::number(round)));
        }
        window->update();
        QVERIFY(drawn.wait(5000));
    }
}

QTEST_MAIN(TestFrameDrawn)
