// The host shows its window from the next-frame callback: the callback must come once, with a
// frame of the module's root already there, and no frame may be drawn before the root is. On X11
// (and Wayland) the window is shown for that frame and draws it itself, the window system showing
// nothing of it before; elsewhere (the offscreen platform here, Windows) the window is still
// hidden at the callback and the frame was rendered off screen.
#include <QQuickItem>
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
    // Whether the root was in the window when its first frame was synchronised.
    std::atomic<int> firstSyncHadRoot = -1;

    void watch(ProctylViewRef watched) {
        view = watched;
        QQuickWindow* window = quickWindow(view);
        // Direct: the threaded render loop renders on its own thread.
        QObject::connect(
            window, &QQuickWindow::afterRendering, window, [this] { ++rendered; },
            Qt::DirectConnection);
        // The GUI thread waits while a frame is synchronised, so its items can be read then.
        QObject::connect(
            window, &QQuickWindow::beforeSynchronizing, window,
            [this, window] {
                if (firstSyncHadRoot < 0)
                    firstSyncHadRoot = window->contentItem()->childItems().isEmpty() ? 0 : 1;
            },
            Qt::DirectConnection);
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

// Where the window system shows nothing of a window before its first frame, the window is shown
// for that frame.
bool drawsFirstFrameInShownWindow() {
    const QString platform = QGuiApplication::platformName();
    return platform == u"xcb" || platform.startsWith(u"wayland");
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
    void firstFrameOfTheRootExistsAtTheCall_data();
    void firstFrameOfTheRootExistsAtTheCall();
    void redrawOfShownWindowReportsItsNextFrame();
};

void FirstFrameTest::firstFrameOfTheRootExistsAtTheCall_data() {
    QTest::addColumn<bool>("lateRoot");
    QTest::newRow("root set by the entry") << false;
    QTest::newRow("root set after the redraw was asked for") << true;
}

void FirstFrameTest::firstFrameOfTheRootExistsAtTheCall() {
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
        QCOMPARE(int(probe.rendered), 0);
        ProctylMethodResultSuccess(rootRelease, nullptr);
    }

    QTRY_COMPARE(probe.calls, 1);
    QCOMPARE(probe.visibleAtCall, drawsFirstFrameInShownWindow());
    QVERIFY(probe.renderedAtCall > 0);
    QCOMPARE(int(probe.firstSyncHadRoot), 1);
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
