// The host shows its window from the next-frame callback: the callback must come once, while the
// window is still hidden, with a frame of the module's root already there.
#include <QSignalSpy>
#include <QtTest>
#include <atomic>

#include "test_support.h"

using namespace proctyl::test;

namespace {

const QColor kRootColor(0xc8, 0x1e, 0x50);

// Does what the runner does in its callback, and notes what it found.
struct FrameProbe {
    ProctylViewRef view = nullptr;
    bool showWindow = true;
    int calls = 0;
    bool visibleAtCall = true;
    // Frames the window had rendered when the callback came, and the frame at that moment.
    std::atomic<int> rendered = 0;
    int renderedAtCall = 0;
    QImage frame;

    void watch(ProctylViewRef watched) {
        view = watched;
        // Direct: the threaded render loop renders on its own thread.
        QObject::connect(
            quickWindow(view), &QQuickWindow::afterRendering, quickWindow(view),
            [this] { ++rendered; }, Qt::DirectConnection);
    }
};

void onNextFrame(void* data) {
    auto& probe = *static_cast<FrameProbe*>(data);
    ++probe.calls;
    probe.visibleAtCall = ProctylViewIsVisible(probe.view);
    probe.renderedAtCall = probe.rendered;
    probe.frame = quickWindow(probe.view)->grabWindow();
    if (probe.showWindow) {
        ProctylViewShow(probe.view);
    }
}

void holdCall(const char*, const char*, ProctylMethodResultRef result, void* data) {
    *static_cast<ProctylMethodResultRef*>(data) = result;
}

// The root fills the frame: its colour at the centre and in the corners.
bool showsRoot(const QImage& frame) {
    if (frame.isNull()) {
        return false;
    }
    const int right = frame.width() - 1;
    const int bottom = frame.height() - 1;
    for (const QPoint point :
         {QPoint(right / 2, bottom / 2), QPoint(0, 0), QPoint(right, bottom)}) {
        if (frame.pixelColor(point).rgb() != kRootColor.rgb()) {
            qWarning() << "pixel" << point << "is" << frame.pixelColor(point).name();
            return false;
        }
    }
    return true;
}

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

}  // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void firstFrameExistsBeforeTheWindowAppears_data();
    void firstFrameExistsBeforeTheWindowAppears();
    void redrawOfShownWindowReportsItsNextFrame();
};

void FirstFrameTest::firstFrameExistsBeforeTheWindowAppears_data() {
    QTest::addColumn<bool>("lateRoot");
    QTest::newRow("root set by the entry") << false;
    QTest::newRow("root set after the redraw was asked for") << true;
}

void FirstFrameTest::firstFrameExistsBeforeTheWindowAppears() {
    QFETCH(bool, lateRoot);
    QStringList arguments{QStringLiteral("--color=") + kRootColor.name()};
    if (lateRoot) {
        arguments << QStringLiteral("--root-when-answered");
    }
    Controller controller = startModule({arguments}, 760, 820);
    QVERIFY(controller);
    ProctylEngineRef engine = ProctylViewControllerGetEngine(controller.get());
    ProctylViewRef view = ProctylViewControllerGetView(controller.get());
    ProctylViewSetTitle(view, "Talvir Proctyl – test");
    ProctylMethodResultRef rootRelease = nullptr;
    ProctylMessengerSetMethodCallHandler(messengerOf(engine), "proctyl.test/root", holdCall,
                                         &rootRelease);

    FrameProbe probe;
    probe.watch(view);
    ProctylEngineSetNextFrameCallback(engine, onNextFrame, &probe);
    ProctylViewControllerForceRedraw(controller.get());
    QVERIFY(!ProctylViewIsVisible(view));

    if (lateRoot) {
        QTRY_VERIFY(rootRelease != nullptr);
        settle();
        QCOMPARE(probe.calls, 0);
        QVERIFY(!ProctylViewIsVisible(view));
        ProctylMethodResultSuccess(rootRelease, nullptr);
    }

    QTRY_COMPARE(probe.calls, 1);
    QVERIFY(!probe.visibleAtCall);
    QVERIFY(probe.renderedAtCall > 0);
    QVERIFY(showsRoot(probe.frame));

    QQuickWindow* window = quickWindow(view);
    QVERIFY(ProctylViewIsVisible(view));
    QTRY_VERIFY(window->isExposed());
    QCOMPARE(window->title(), QStringLiteral("Talvir Proctyl – test"));
    QCOMPARE(window->size(), QSize(760, 820));
    QCOMPARE(window->windowState(), Qt::WindowNoState);

    // Frames after the first do not call again.
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->update();
    QTRY_VERIFY(swapped.count() > 0);
    ProctylViewControllerForceRedraw(controller.get());
    QTRY_VERIFY(swapped.count() > 1);
    settle();
    QCOMPARE(probe.calls, 1);
}

void FirstFrameTest::redrawOfShownWindowReportsItsNextFrame() {
    Controller controller = startModule({{QStringLiteral("--color=") + kRootColor.name()}});
    QVERIFY(controller);
    ProctylEngineRef engine = ProctylViewControllerGetEngine(controller.get());
    ProctylViewRef view = ProctylViewControllerGetView(controller.get());
    ProctylViewShow(view);
    QQuickWindow* window = quickWindow(view);
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    QTRY_VERIFY(swapped.count() > 0);
    settle();

    FrameProbe probe;
    probe.watch(view);
    probe.showWindow = false;
    ProctylEngineSetNextFrameCallback(engine, onNextFrame, &probe);
    swapped.clear();
    ProctylViewControllerForceRedraw(controller.get());
    QTRY_COMPARE(probe.calls, 1);
    QVERIFY(swapped.count() > 0);
    QVERIFY(probe.visibleAtCall);
    QVERIFY(showsRoot(probe.frame));
}

QTEST_MAIN(FirstFrameTest)
#include "tst_first_frame.moc"
