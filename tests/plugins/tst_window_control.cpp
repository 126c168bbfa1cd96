// The window-control plugin on the engine's own top-level window: full screen covers the screen
// the window is on, and off brings back exactly the geometry and state from before. Runs on two
// offscreen screens (two_screens.json) and on a real X server.
#include <qpa/qplatformwindow.h>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QtTest>

#include "channels/window_control_protocol.h"
#include "plugin_calls.h"
#include "window_control_plugin.h"

using namespace proctyl::test;
using proctyl::MethodReply;

// Drives the window through plugin calls and watches the QWindow itself, not just the replies.
// Each test gets a new module with the plugin registered and a pointer to its window, which is
// still hidden; the test decides when to show it. The usual path is to place the window, note its
// geometry and states, switch full screen on and off, and compare. Geometry is compared with
// retries because a window system may apply it after the call has returned. The metatype lets a
// reply kind be a column of test data.
Q_DECLARE_METATYPE(MethodReply::Kind)

namespace {

MethodReply setFullScreen(const QJsonValue& arguments) {
    return callPlugin(proctyl::window_control::kChannel, "setFullScreen", arguments);
}

// A plain bool picks this overload and is wrapped as {"fullScreen": on}. The other overload sends
// its value as it is.
MethodReply setFullScreen(bool on) {
    return setFullScreen(QJsonObject{{QStringLiteral("fullScreen"), on}});
}

void registerPlugin(ProctylEngineRef engine) {
    WindowControlPluginRegisterWithRegistrar(
        ProctylEngineGetPluginRegistrar(engine, WINDOW_CONTROL_PLUGIN_REGISTRATION_NAME));
}

// Somewhere on `screen` that is neither its corner nor the window's first geometry.
QRect placeOn(const QScreen& screen) {
    // A screen that starts at (-640, -120) gives (-603, -97). Working from the screen's own corner
    // keeps the place on that screen even when its origin is negative.
    return QRect(screen.geometry().topLeft() + QPoint(37, 23), QSize(311, 207));
}

}  // namespace

class WindowControlTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ensureInitializedAnswersBeforeTheWindowIsShown();
    void followsAViewThatCameAfterRegistration();
    void fullScreenCoversTheScreenAndOffRestores_data();
    void fullScreenCoversTheScreenAndOffRestores();
    void repeatedRequestsChangeNothing_data();
    void repeatedRequestsChangeNothing();
    void fullScreenAskedWhileHiddenComesWhenShown();
    void badCallsAreRefused_data();
    void badCallsAreRefused();
    void requestAttentionAlertsTheWindow();

private:
    void showWindow();
    // The window is where `geometry` says, in its normal state.
    void place(const QRect& geometry);
    void expectCoveringItsScreen();

    Controller controller_;
    QWindow* window_ = nullptr;
};

void WindowControlTest::init() {
    controller_ = startModule({});
    QVERIFY(controller_);
    registerPlugin(ProctylViewControllerGetEngine(controller_.get()));
    // The window belongs to this controller's view, so it has to be fetched again for each
    // controller.
    window_ = quickWindow(ProctylViewControllerGetView(controller_.get()));
    QVERIFY(window_ != nullptr);
}

void WindowControlTest::cleanup() {
    // Cleared before the controller goes, so the pointer does not outlive its window.
    window_ = nullptr;
    controller_.reset();
}

void WindowControlTest::showWindow() {
    // As the runner shows it at the first frame.
    ProctylViewShow(ProctylViewControllerGetView(controller_.get()));
    // The geometries noted by the tests are read after this wait, when the window is really on the
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void WindowControlTest::place(const QRect& geometry) {
    window_->setGeometry(geometry);
    // Waits until the window reports the new geometry; a value noted too early would be the old
    // one.
    QTRY_COMPARE(window_->geometry(), geometry);
}

void WindowControlTest::expectCoveringItsScreen() {
    // The state must be set by now, while the geometry may follow a little later. The window's
    // current screen is asked, so this holds on either screen.
    QVERIFY(window_->windowStates().testFlag(Qt::WindowFullScreen));
    QTRY_COMPARE(window_->geometry(), window_->screen()->geometry());
}

void WindowControlTest::requestAttentionAlertsTheWindow() {
    showWindow();
    // Sent without arguments, and the expected answer is an empty success.
    const MethodReply reply = callPlugin(proctyl::window_control::kChannel, "requestAttention");
    QVERIFY2(answeredNull(reply), qPrintable(describe(reply)));
    // Only a real X server keeps the state: the offscreen screens have no window manager to ask.
    if (QGuiApplication::platformName() == u"xcb")
        QVERIFY(window_->handle()->isAlertState());
}

void WindowControlTest::ensureInitializedAnswersBeforeTheWindowIsShown() {
    // The module waits for this before it sets its root, and the runner shows the window only
    // after the first frame: waiting for the window here would never end.
    const MethodReply reply = callPlugin(proctyl::window_control::kChannel, "ensureInitialized");
    QVERIFY2(answeredNull(reply), qPrintable(describe(reply)));
    // Answering must not have shown the window as a side effect.
    QVERIFY(!window_->isVisible());
}

void WindowControlTest::followsAViewThatCameAfterRegistration() {
    // Undoes what init built, because there the view exists before the plugin is registered.
    // window_ is stale from here until it is taken from the new view, so nothing may use it in
    // between.
    controller_.reset();
    ProctylEngineRef engine = createEngine({});
    QVERIFY(engine != nullptr);
    registerPlugin(engine);
    // The view comes only now, after registration: the plugin cannot have found a window when it
    // was registered and has to pick it up later.
    controller_.reset(ProctylViewControllerCreate(200, 150, engine));
    QVERIFY(controller_);
    window_ = quickWindow(ProctylViewControllerGetView(controller_.get()));
    showWindow();
    const QRect before = window_->geometry();

    QVERIFY(answeredNull(callPlugin(proctyl::window_control::kChannel, "ensureInitialized")));
    QVERIFY(answeredNull(setFullScreen(true)));
    expectCoveringItsScreen();
    QVERIFY(answeredNull(setFullScreen(false)));
    QTRY_COMPARE(window_->geometry(), before);
}

void WindowControlTest::fullScreenCoversTheScreenAndOffRestores_data() {
    QTest::addColumn<int>("screen");  // where the window is put first; -1: where it opened
    QTest::addColumn<bool>("maximized");
    QTest::newRow("where it opened") << -1 << false;
    QTest::newRow("moved and resized first") << 0 << false;
    QTest::newRow("on the other screen") << 1 << false;
    // Off must lead back to maximized here, not to the normal state.
    QTest::newRow("maximized") << -1 << true;
}

void WindowControlTest::fullScreenCoversTheScreenAndOffRestores() {
    QFETCH(int, screen);
    QFETCH(bool, maximized);
    const QList<QScreen*> screens = QGuiApplication::screens();
    // The index is signed, so -1 passes. With one screen, index 1 gives 1 >= 1 and the row is
    // skipped.
    if (screen >= screens.size()) {
        QSKIP("needs a second screen");
    }
    showWindow();
    if (screen >= 0) {
        place(placeOn(*screens.at(screen)));
        // Full screen covers the screen the window is on, so the move must have been noticed
        // before the request.
        QTRY_COMPARE(window_->screen(), screens.at(screen));
    }
    if (maximized) {
        window_->showMaximized();
        QTRY_VERIFY(window_->windowStates().testFlag(Qt::WindowMaximized));
    }
    // Noted after moving and maximizing, since these are the values that off has to bring back.
    const QRect before = window_->geometry();
    const Qt::WindowStates statesBefore = window_->windowStates();
    const QScreen* screenBefore = window_->screen();

    QVERIFY(answeredNull(setFullScreen(true)));
    expectCoveringItsScreen();
    // Covering a screen is not enough: it must be the one the window was on.
    QCOMPARE(window_->screen(), screenBefore);

    QVERIFY(answeredNull(setFullScreen(false)));
    QTRY_COMPARE(window_->geometry(), before);
    QCOMPARE(window_->windowStates(), statesBefore);
    QVERIFY(window_->isVisible());
}

void WindowControlTest::repeatedRequestsChangeNothing_data() {
    QTest::addColumn<QList<bool>>("requests");
    // The second on comes while the window already fills the screen. If it noted the geometry
    // again, off would restore the full-screen size.
    QTest::newRow("on twice, then off") << QList<bool>{true, true, false};
    QTest::newRow("off while not full screen") << QList<bool>{false};
    QTest::newRow("on, off twice") << QList<bool>{true, false, false};
    // The second round shows that the first left nothing behind that spoils the next restore.
    QTest::newRow("on, off, on, off") << QList<bool>{true, false, true, false};
}

void WindowControlTest::repeatedRequestsChangeNothing() {
    QFETCH(QList<bool>, requests);
    showWindow();
    // A place of its own, so going back to the geometry the window opened with would not pass.
    const QRect before = placeOn(*window_->screen());
    place(before);
    for (const bool on : requests) {
        QVERIFY(answeredNull(setFullScreen(on)));
        if (on) {
            expectCoveringItsScreen();
        } else {
            QTRY_COMPARE(window_->geometry(), before);
            QCOMPARE(window_->windowStates(), Qt::WindowStates(Qt::WindowNoState));
        }
    }
}

void WindowControlTest::fullScreenAskedWhileHiddenComesWhenShown() {
    const QRect before = placeOn(*window_->screen());
    // Set directly, without waiting for it: the window is not on the screen yet.
    window_->setGeometry(before);
    QVERIFY(answeredNull(setFullScreen(true)));
    // The request is accepted but must not show the window early.
    QVERIFY(!window_->isVisible());

    // The runner shows the window in its normal state; full screen must survive that.
    showWindow();
    expectCoveringItsScreen();
    QVERIFY(answeredNull(setFullScreen(false)));
    // The geometry given before the first showing has to survive full screen.
    QTRY_COMPARE(window_->geometry(), before);
    QCOMPARE(window_->windowStates(), Qt::WindowStates(Qt::WindowNoState));
}

// A bool under the key fullScreen is the one form accepted: the text "true", the number 1 and a
// bool outside an object are errors, not converted. An unknown method has no handler, even with
// good arguments.
void WindowControlTest::badCallsAreRefused_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QJsonValue>("arguments");
    QTest::addColumn<MethodReply::Kind>("kind");
    const auto error = MethodReply::Kind::Error;
    QTest::newRow("no arguments") << QByteArray("setFullScreen") << QJsonValue() << error;
    QTest::newRow("no key") << QByteArray("setFullScreen") << QJsonValue(QJsonObject{}) << error;
    QTest::newRow("text") << QByteArray("setFullScreen")
                          << QJsonValue(QJsonObject{{"fullScreen", "true"}}) << error;
    QTest::newRow("number") << QByteArray("setFullScreen")
                            << QJsonValue(QJsonObject{{"fullScreen", 1}}) << error;
    QTest::newRow("bare bool") << QByteArray("setFullScreen") << QJsonValue(true) << error;
    QTest::newRow("unknown method")
        << QByteArray("toggleFullScreen") << QJsonValue(QJsonObject{{"fullScreen", true}})
        << MethodReply::Kind::NoHandler;
}

void WindowControlTest::badCallsAreRefused() {
    QFETCH(QByteArray, method);
    QFETCH(QJsonValue, arguments);
    QFETCH(MethodReply::Kind, kind);
    showWindow();
    // Noted before the call, so the checks at the end can show that a refused call left the window
    // alone.
    const QRect before = window_->geometry();
    const MethodReply reply =
        callPlugin(proctyl::window_control::kChannel, method.constData(), arguments);
    QCOMPARE(reply.kind, kind);
    // The unknown method is not an error reply, so no code is compared for it.
    if (kind == MethodReply::Kind::Error) {
        QCOMPARE(reply.errorCode, QStringLiteral("bad_arguments"));
    }
    QCOMPARE(window_->windowStates(), Qt::WindowStates(Qt::WindowNoState));
    QCOMPARE(window_->geometry(), before);
}

QTEST_MAIN(WindowControlTest)
#include "tst_window_control.moc"
