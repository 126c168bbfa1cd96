// The runner's event loop ends when its window is closed, and hands back the loop's exit code.
#include <QtTest>

#include "test_support.h"

using namespace proctyl::test;

class EventLoopTest : public QObject {
    Q_OBJECT

private slots:
    void endsWhenTheLastWindowCloses();
};

void EventLoopTest::endsWhenTheLastWindowCloses() {
    Controller controller = startModule({});
    QVERIFY(controller);
    ProctylViewRef view = ProctylViewControllerGetView(controller.get());
    ProctylViewShow(view);
    QTRY_VERIFY(quickWindow(view)->isExposed());

    QTimer::singleShot(0, quickWindow(view), [view] { quickWindow(view)->close(); });
    // Only a loop that misses the close gets here; its code tells it apart.
    QTimer guard;
    guard.callOnTimeout([] { QCoreApplication::exit(42); });
    guard.start(20000);
    QCOMPARE(ProctylRunEventLoop(), 0);
    QVERIFY(!ProctylViewIsVisible(view));
}

QTEST_MAIN(EventLoopTest)
#include "tst_event_loop.moc"
