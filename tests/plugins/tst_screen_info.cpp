// The screen-information plugin answers every screen with its logical geometry, pixel ratio and
// whether it is the primary one. Runs on two configured offscreen screens (two_screens.json).
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include "channels/screen_info_protocol.h"
#include "plugin_calls.h"
#include "screen_info_plugin.h"

using namespace proctyl::test;
using proctyl::MethodReply;

// Runs the plugin inside a real module and compares its replies with a fixed screen layout. A
// fresh controller is started and the plugin registered on its engine before each test, so a call
// on the channel finds a handler, and the controller is dropped afterwards.
class ScreenInfoTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void displaysAreTheScreens();
    void otherMethodsAreNotImplemented();

private:
    Controller controller_;
};

void ScreenInfoTest::init() {
    controller_ = startModule({});
    QVERIFY(controller_);
    ScreenInfoPluginRegisterWithRegistrar(ProctylEngineGetPluginRegistrar(
        ProctylViewControllerGetEngine(controller_.get()), SCREEN_INFO_PLUGIN_REGISTRATION_NAME));
}

void ScreenInfoTest::cleanup() {
    controller_.reset();
}

void ScreenInfoTest::displaysAreTheScreens() {
    // The expected list is written out for two screens, so a run with another number of screens
    // stops here.
    QCOMPARE(QGuiApplication::screens().size(), 2);
    const MethodReply reply = callPlugin(proctyl::screen_info::kChannel, "displays");
    QCOMPARE(describe(reply), QStringLiteral("success"));
    // The screen named right lies left of the primary one: x -640 plus width 640 ends at 0, where
    // the other begins.
    const QJsonArray expected{
        QJsonObject{{"name", "left"},
                    {"x", 0},
                    {"y", 0},
                    {"width", 1024},
                    {"height", 768},
                    {"devicePixelRatio", 1},
                    {"primary", true}},
        QJsonObject{{"name", "right"},
                    {"x", -640},
                    {"y", -120},
                    {"width", 640},
                    {"height", 480},
                    {"devicePixelRatio", 2},
                    {"primary", false}},
    };
    // The arrays are compared whole: order counts, and an extra key fails as a wrong value does.
    QCOMPARE(reply.value.toArray(), expected);
}

void ScreenInfoTest::otherMethodsAreNotImplemented() {
    // One letter short of the real method name, so matching by prefix would be caught.
    const MethodReply reply = callPlugin(proctyl::screen_info::kChannel, "display");
    QCOMPARE(reply.kind, MethodReply::Kind::NoHandler);
}

QTEST_MAIN(ScreenInfoTest)
#include "tst_screen_info.moc"
