// The address card and its projection, for looking at them: AddressDemo.qml in a real window with
// a status of the given addresses, and a window-control side that really puts the window into
// full screen. Nothing else of the program runs.
//
//   address_demo [--lang en|vi] [--size 760x820] [--urls a,b,...] [--port 8080] [--project]
//
// With --project it presses the projection button itself. It prints "projection shown WxH" once
// the page is on screen full screen, and "projection closed WxH" when the page has gone again.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "address_view.h"
#include "app/host_cli/host_cli_provider.h"
#include "app/platform/method_calls.h"
#include "app/platform/platform_holders.h"
#include "channels/window_control_protocol.h"
#include "plugins/window_control/linux/full_screen.h"
#include "proctyl/module.h"
#include "state/qt_scheduler.h"
#include "support/language_overrides.h"
#include "support/qml_view_fixture.h"
#include "support/scripted_host_cli.h"

namespace {

// The native side of the window-control channel on the demo's own window; nothing else answers.
class DemoChannels final : public proctyl::MethodChannels {
public:
    QPointer<QWindow> window;

    void invoke(const QString& channel, const QString& method, const QJsonValue& arguments,
                std::function<void(proctyl::MethodReply)> reply) override {
        proctyl::MethodReply answer;
        if (channel == QLatin1String(proctyl::window_control::kChannel) &&
            method == QLatin1String(proctyl::window_control::kSetFullScreenMethod) && window) {
            const QString key = QString::fromLatin1(proctyl::window_control::kFullScreenKey);
            proctyl::window_control::setFullScreen(*window,
                                                   arguments.toObject().value(key).toBool());
            answer.kind = proctyl::MethodReply::Kind::Success;
        }
        QTimer::singleShot(0, [reply, answer] { reply(answer); });
    }
};

void say(const char* what, QSize size) {
    std::printf("%s %dx%d\n", what, size.width(), size.height());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"lang", "Interface language, en or vi.", "code", "en"});
    options.addOption({"size", "Window size before full screen.", "WxH", "760x820"});
    options.addOption({"urls", "The status's addresses, comma-separated.", "list",
                       "http://192.168.1.20:8080/,http://10.0.0.7:8080/"});
    options.addOption({"port", "The status's port.", "port", "8080"});
    options.addOption({"project", "Press the projection button at once."});
    options.process(app);

    const QStringList size = options.value("size").split(u'x');
    const QSize windowSize(size.value(0).toInt(), size.value(1).toInt());
    const QStringList urls = options.value("urls").split(u',', Qt::SkipEmptyParts);

    DemoChannels channels;
    auto tool = std::make_shared<testing_support::ScriptedHostCli>();
    tool->always = testing_support::ScriptedHostCli::result(
        0, address_testing::statusJson(urls, options.value("port").toLongLong()));
    std::vector<state::Override> overrides =
        testing_support::languageOverrides(options.value("lang"));
    std::shared_ptr<proctyl::HostCli> cli = tool;
    overrides.push_back(proctyl::hostCliProvider.overrideWithValue(cli));
    testing_support::QmlViewFixture demo(std::move(overrides),
                                         std::make_shared<state::QtScheduler>());
    demo.container().notifier(proctyl::platformChannelsProvider)->set(&channels);
    if (!demo.show(QStringLiteral("AddressDemo.qml"), windowSize))
        return 1;
    QQuickWindow& window = demo.view();
    channels.window = &window;
    testing_support::waitForPolish(&window);

    // Said from frames that show the page at the screen's size (and later without it), so a
    // screenshot taken after the line sees what it names.
    bool shown = false;
    bool closed = false;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &app,
        [&] {
            const bool onScreen = demo.visibleItem(QStringLiteral("projection-page")) != nullptr;
            const bool fullScreen = window.screen() && window.size() == window.screen()->size();
            if (!shown && onScreen && fullScreen) {
                shown = true;
                say("projection shown", window.size());
            } else if (shown && !closed && !onScreen && !fullScreen) {
                closed = true;
                say("projection closed", window.size());
            }
        },
        Qt::QueuedConnection);

    if (options.isSet("project")) {
        QQuickItem* project = demo.visibleItem(QStringLiteral("address-project"));
        if (!project)
            return 1;
        testing_support::clickCentre(project);
    }
    return app.exec();
}
