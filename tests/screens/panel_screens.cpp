// Screenshots of views in states that take a click to reach (an open menu, a dialog, unfolded
// checks), in each language of the list. Run on a real display (scripts/screenshots runs it under
// Xvfb):
//   panel_screens <folder> [scene...]
//   panel_screens --languages          the codes of the languages, one a line
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>
#include <cstdio>
#include <functional>
#include <map>

#include <QJsonObject>

#include "app/host_cli/cli_errors.h"
#include "app/host_cli/host_cli_provider.h"
#include "app/host_controller/machine_holders.h"
#include "app/l10n/language_codes.h"
#include "support/extra_display.h"
#include "support/language_overrides.h"
#include "support/qml_view_fixture.h"
#include "support/scripted_host_cli.h"

using namespace std::chrono_literals;
using testing_support::ScriptedHostCli;

namespace {

// Brings up the host app's page once per scene and language, steers it into the wanted state and
// saves the window as a picture. The page gets its data from a scripted command-line host whose
// replies are the JSON texts here, so the pictures do not depend on the machine. A scene is a
// function that clicks or presses keys and returns whether its state was reached. Those that fail
// are reported and counted, and the run goes on with the next.
const char* running = R"({"installed": true, "running": true, "responding": true, "autostart": true,
    "version": "1.4.2", "build": "317", "cliVersion": "1.4.2", "port": 8080, "rootExists": true,
    "logDir": "/var/lib/talvir-proctyl/logs", "diskFreeBytes": 48318382080,
    "urls": ["http://192.168.1.20:8080/", "http://10.0.0.7:8080/"]})";

// The machine checks as the tool words them, in the tool's language of `language`.
const char* checks(const QString& language) {
    if (proctyl::toolLanguageFor(language) == u"vi")
        return R"({"checks": [{"level": "ok", "title": "Cổng 8080 đang trống"},
            {"level": "warn", "title": "Máy sẽ ngủ khi không dùng", "detail": "Sau 10 phút không dùng, máy chuyển sang chế độ ngủ và máy thi mất kết nối.",
             "fix": "Tắt chế độ ngủ trong lúc thi."},
            {"level": "info", "title": "Bản Windows dành cho máy cá nhân"}]})";
    return R"({"checks": [{"level": "ok", "title": "Port 8080 is free"},
        {"level": "warn", "title": "This machine goes to sleep when idle", "detail": "After 10 minutes without use the machine sleeps and exam machines lose their connection.",
         "fix": "Turn sleep off while exams run."},
        {"level": "info", "title": "A personal edition of Windows"}]})";
}

// The room's projector, for the scenes of the projection on a display of its own. Plugged into
// the offscreen platform (scripts/screenshots runs those scenes there): an X server cannot be
// given a display while it runs.
std::unique_ptr<testing_support::ExtraDisplay> projector;

bool plugProjector() {
    if (QGuiApplication::platformName() != u"offscreen") {
        qCritical("panel_screens: this scene needs QT_QPA_PLATFORM=offscreen");
        return false;
    }
    projector = std::make_unique<testing_support::ExtraDisplay>(QStringLiteral("Projector"),
                                                                QRect(800, 0, 1920, 1080));
    return true;
}

// A scene gets the page and its host tool, whose answers it may change.
using Scene = std::function<bool(testing_support::QmlViewFixture&, ScriptedHostCli&)>;

// Polls for up to 100 times 20 ms, about two seconds, with events running in between. The item is
// looked up once more at the end, so one that appears during the last wait still counts.
bool waitFor(testing_support::QmlViewFixture& page, const char* name) {
    for (int i = 0; i < 100 && !page.visibleItem(name); ++i) QTest::qWait(20);
    return page.visibleItem(name) != nullptr;
}

void key(testing_support::QmlViewFixture& page, Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(&page.view(), key);
    // Gives the page time to act on the keys before the caller looks at focus or items.
    QTest::qWait(50);
}

// Walks the focus as a keyboard user would. The focus is checked before each Tab, so an item that
// already has it needs no key. The last of the 40 Tabs is not followed by a check: the item must
// be within 39 steps.
bool tabTo(testing_support::QmlViewFixture& page, const char* name) {
    for (int i = 0; i < 40; ++i) {
        QQuickItem* focused = page.view().activeFocusItem();
        // Null while nothing in the window has the focus; then Tab is simply pressed again.
        if (focused && focused->objectName() == name)
            return true;
        key(page, Qt::Key_Tab);
    }
    return false;
}

// Answers the update check with 1.5.0 on offer and confirms the prompt; the update then runs
// until the end of the scene, at its "installing" step.
bool startUpdate(testing_support::QmlViewFixture& page, ScriptedHostCli& cli) {
    cli.alwaysFor.erase("update");
    cli.scriptedFor["update"] = {ScriptedHostCli::result(
        0, R"({"current": "1.4.2", "latest": "1.5.0", "available": true})")};
    cli.updateStatus = QJsonObject{{"state", "installing"}};
    page.container().invalidate(proctyl::hostUpdateProvider);
    if (!waitFor(page, "update-dialog-confirm") || !page.click("update-dialog-confirm"))
        return false;
    page.clock().advance(2s);
    return waitFor(page, "update-progress");
}

const std::map<QString, Scene> scenes = {
    {"focus-status", [](auto& page, auto&) { return tabTo(page, "status-restart"); }},
    {"focus-menu",
     [](auto& page, auto&) {
         if (!tabTo(page, "status-more"))
             return false;
         key(page, Qt::Key_Space);
         key(page, Qt::Key_Down);
         return waitFor(page, "status-stop");
     }},
    {"focus-dialog",
     [](auto& page, auto&) {
         if (!tabTo(page, "status-more"))
             return false;
         key(page, Qt::Key_Space);
         key(page, Qt::Key_Down);
         key(page, Qt::Key_Return);
         return waitFor(page, "stop-dialog-keep");
     }},
    {"focus-projection",
     [](auto& page, auto&) {
         if (!tabTo(page, "address-project"))
             return false;
         key(page, Qt::Key_Space);
         if (!waitFor(page, "projection-qr"))
             return false;
         return tabTo(page, "projection-chip");
     }},
    {"focus-language", [](auto& page, auto&) { return tabTo(page, "host-language"); }},
    // After Space on the language link: the focus stays on it, now named in the other language.
    {"focus-language-switched",
     [](auto& page, auto&) {
         if (!tabTo(page, "host-language"))
             return false;
         key(page, Qt::Key_Space);
         QQuickItem* focused = page.view().activeFocusItem();
         return focused && focused->objectName() == "host-language";
     }},
    {"menu",
     [](auto& page, auto&) { return page.click("status-more") && waitFor(page, "status-stop"); }},
    {"stop-dialog",
     [](auto& page, auto&) {
         return page.click("status-more") && waitFor(page, "status-stop") &&
                page.click("status-stop") && waitFor(page, "stop-dialog-confirm");
     }},
    {"checks",
     [](auto& page, auto&) {
         return page.click("machine-checks-row") && waitFor(page, "check-row");
     }},
    {"large-text", [](auto& page, auto&) { return waitFor(page, "status-title"); }},
    // An update running, in the status card and in its section, through a failed status read.
    {"updating",
     [](auto& page, auto& cli) {
         return startUpdate(page, cli) && (page.clock().advance(2s), true) &&
                waitFor(page, "update-progress");
     }},
    {"updating-read-failed",
     [](auto& page, auto& cli) {
         if (!startUpdate(page, cli))
             return false;
         cli.scriptedFor["status"] = {ScriptedHostCli::result(1)};
         page.clock().advance(5s);
         return waitFor(page, "status-read-failed");
     }},
    // A command of the panel under way, and one that takes longer than usual.
    {"restarting", [](auto& page, auto&) { return page.click("status-restart"); }},
    {"restarting-long",
     [](auto& page, auto&) {
         if (!page.click("status-restart"))
             return false;
         page.clock().advance(60s);
         return true;
     }},
    // A failed refresh keeps the panel; reads failing for longer show the error card, with the
    // footer, and its read under way after "Try again".
    {"read-failed",
     [](auto& page, auto& cli) {
         cli.scriptedFor["status"] = {ScriptedHostCli::result(1)};
         page.clock().advance(5s);
         return waitFor(page, "status-read-failed");
     }},
    {"read-timed-out",
     [](auto& page, auto& cli) {
         cli.scriptedFor["status"] = {std::make_exception_ptr(proctyl::CliTimeoutException())};
         page.clock().advance(5s);
         return waitFor(page, "status-read-failed");
     }},
    {"error-with-footer",
     [](auto& page, auto& cli) {
         cli.alwaysFor["status"] = std::make_exception_ptr(proctyl::CliTimeoutException());
         page.clock().advance(5s);
         page.clock().advance(30s);
         return waitFor(page, "host-failed");
     }},
    {"error-reading",
     [](auto& page, auto& cli) {
         cli.alwaysFor["status"] = ScriptedHostCli::result(1);
         page.clock().advance(5s);
         page.clock().advance(30s);
         cli.alwaysFor.erase("status");  // the next read waits
         return waitFor(page, "host-try-again") && page.click("host-try-again") &&
                waitFor(page, "host-failed-reading");
     }},
    // The checks could not be made: the row offers to check again.
    {"checks-failed",
     [](auto& page, auto& cli) {
         cli.alwaysFor["doctor"] = ScriptedHostCli::result(1, "no");
         page.container().invalidate(proctyl::hostDoctorProvider);
         page.clock().advance(30s);
         return page.textOf("machine-checks-summary") != QString::fromUtf8("Checking…");
     }},
    // A failure stays until it is closed.
    {"failure-toast",
     [](auto& page, auto& cli) {
         cli.alwaysFor["restart"] = ScriptedHostCli::result(1);
         return page.click("status-restart") && waitFor(page, "talvir-toast");
     }},
    // The project button's menu of displays, opened by keyboard.
    {"projection-menu",
     [](auto& page, auto&) {
         if (!plugProjector() || !tabTo(page, "address-project"))
             return false;
         key(page, Qt::Key_Space);
         key(page, Qt::Key_Down);
         return waitFor(page, "projection-display-1");
     }},
    // The projection on the projector: the panel says where it is and offers to stop it.
    {"projecting",
     [](auto& page, auto&) {
         return plugProjector() && page.click("address-project") &&
                waitFor(page, "projection-display-0") && page.click("projection-display-0") &&
                waitFor(page, "projection-stop");
     }},
    // The projector is unplugged while it shows the projection.
    {"projector-disconnected",
     [](auto& page, auto&) {
         if (!plugProjector() || !page.click("address-project") ||
             !waitFor(page, "projection-display-0") || !page.click("projection-display-0") ||
             !waitFor(page, "projection-stop"))
             return false;
         projector->unplug();
         return waitFor(page, "talvir-toast");
     }},
    // The projection page while the server does not answer.
    {"projection-stopped",
     [](auto& page, auto& cli) {
         if (!page.click("address-project") || !waitFor(page, "projection-qr"))
             return false;
         cli.alwaysFor["status"] = ScriptedHostCli::result(
             0, R"({"installed": true, "running": false, "responding": false})");
         page.clock().advance(5s);
         return waitFor(page, "server-down-banner");
     }},
    // The update tool printed without end and was stopped: its toast.
    {"update-answer-too-large",
     [](auto& page, auto&) {
         return waitFor(page, "update-dialog-confirm") && page.click("update-dialog-confirm") &&
                waitFor(page, "talvir-toast");
     }},
    // The restart's tool printed without end and was stopped: its toast.
    {"command-answer-too-large",
     [](auto& page, auto&) {
         return page.click("status-restart") && waitFor(page, "talvir-toast");
     }},
    // A restart that fails (its tool answers 1): the toast says which action failed.
    {"failed-restart-toast",
     [](auto& page, auto& cli) {
         cli.alwaysFor["restart"] = ScriptedHostCli::result(1);
         return page.click("status-restart") && waitFor(page, "talvir-toast");
     }},
    {"large-text-2", [](auto& page, auto&) { return waitFor(page, "status-title"); }},
    // The whole page at twice the text, the checks unfolded, in a window as tall as it. Unfolded
    // by keyboard: at this size the row's trailing part wraps below its texts, and the middle of
    // the row is its Check again button.
    {"large-text-2-tall",
     [](auto& page, auto&) {
         QQuickItem* row = page.visibleItem("machine-checks-row");
         if (!row)
             return false;
         row->forceActiveFocus(Qt::TabFocusReason);
         key(page, Qt::Key_Space);
         return waitFor(page, "check-row");
     }},
    {"large-text-2-stop-dialog",
     [](auto& page, auto&) {
         return page.click("status-more") && waitFor(page, "status-stop") &&
                page.click("status-stop") && waitFor(page, "stop-dialog-confirm");
     }},
    // A window lower than the page: the footer's last link, reached by Tab, scrolled into view.
    {"focus-footer-low-window", [](auto& page, auto&) { return tabTo(page, "footer-logs"); }},
    {"focus-restart-after-wrap-low-window",
     [](auto& page, auto&) {
         if (!tabTo(page, "footer-logs"))
             return false;
         key(page, Qt::Key_Tab);
         QQuickItem* focused = page.view().activeFocusItem();
         return focused && focused->objectName() == "status-restart";
     }},
};

// The text's scale and the window's size of a scene.
qreal scaleOf(const QString& scene) {
    if (scene.startsWith(u"large-text-2"))
        return 2.0;
    return scene == u"large-text" ? 1.5 : 1.0;
}

QSize sizeOf(const QString& scene) {
    if (scene.endsWith(u"-tall"))
        return {760, 2300};
    return scene.endsWith(u"low-window") ? QSize(760, 560) : QSize(760, 820);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args == QStringList{QStringLiteral("--languages")}) {
        for (const proctyl::Language& language : proctyl::languages)
            std::printf("%s\n", qPrintable(proctyl::toQString(language.code)));
        return 0;
    }
    if (args.isEmpty()) {
        qCritical("usage: panel_screens <folder> [scene...]");
        return 2;
    }
    const QDir folder(args.first());
    QStringList wanted = args.mid(1);
    if (wanted.isEmpty())
        for (const auto& scene : scenes) wanted << scene.first;
    int failures = 0;
    for (const QString& name : wanted) {
        const auto scene = scenes.find(name);
        if (scene == scenes.end()) {
            qCritical("panel_screens: no scene %s", qPrintable(name));
            ++failures;
            continue;
        }
        for (const proctyl::Language& each : proctyl::languages) {
            const QString language = proctyl::toQString(each.code);
            auto cli = std::make_shared<ScriptedHostCli>();
            cli->alwaysFor["status"] = ScriptedHostCli::result(0, running);
            cli->alwaysFor["doctor"] = ScriptedHostCli::result(0, checks(language));
            cli->alwaysFor["update"] = ScriptedHostCli::result(
                0, R"({"current": "1.4.2", "latest": "1.4.2", "available": false})");
            if (name == "update-answer-too-large")
                cli->scriptedFor["update"] = {
                    ScriptedHostCli::result(
                        0, R"({"current": "1.4.2", "latest": "1.5.0", "available": true})"),
                    std::make_exception_ptr(
                        proctyl::CliOutputTooLargeError("the tool printed without end"))};
            if (name == "command-answer-too-large")
                cli->alwaysFor["restart"] = std::make_exception_ptr(
                    proctyl::CliOutputTooLargeError("the tool printed without end"));
            std::shared_ptr<proctyl::HostCli> asCli = cli;
            auto overrides = testing_support::languageOverrides(
                "en", std::make_shared<testing_support::MemoryLangStore>(language));
            overrides.push_back(proctyl::hostCliProvider.overrideWithValue(asCli));
            testing_support::QmlViewFixture page(overrides);
            if (scaleOf(name) != 1.0)
                page.installScaledTheme(scaleOf(name));
            if (!page.show("ProctylHostApp.qml", sizeOf(name)) || !waitFor(page, "status-card")) {
                qCritical("panel_screens: %s (%s) did not come up", qPrintable(name),
                          qPrintable(language));
                ++failures;
                continue;
            }
            page.view().requestActivate();
            if (!QTest::qWaitForWindowActive(&page.view()))
                qWarning("panel_screens: the window did not become active");
            if (!scene->second(page, *cli)) {
                qCritical("panel_screens: %s (%s) did not come up", qPrintable(name),
                          qPrintable(language));
                ++failures;
                projector.reset();
                continue;
            }
            QTest::qWait(400);  // let popups finish opening
            const QString file = folder.filePath(QStringLiteral("%1-%2.png").arg(name, language));
            page.view().grabWindow().save(file);
            qInfo("screenshots: %s", qPrintable(file));
            projector.reset();
        }
    }
    return failures == 0 ? 0 : 1;
}
