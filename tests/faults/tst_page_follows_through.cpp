#include "tst_page_follows_through.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include "app/host_cli/host_cli_provider.h"
#include "app/host_controller/host_status_controller.h"
#include "app/update/update_run.h"
#include "support/language_overrides.h"

using namespace std::chrono_literals;

namespace {

const QStringList updateSteps{
    QString::fromUtf8("Updating…"), QString::fromUtf8("Downloading the new version…"),
    QString::fromUtf8("Stopping the server and backing up data…"), QString::fromUtf8("Installing…"),
    QString::fromUtf8("Checking the server after installing…")};

}  // namespace

void TestPageFollowsThrough::init() {
    sim_ = std::make_unique<faults::SimFolder>();
    cli_ = std::make_shared<faults::ObservedHostCli>(QStringLiteral(SIM_TOOL_PATH));
}

void TestPageFollowsThrough::cleanup() {
    shown_ = nullptr;
    cli_.reset();
    sim_.reset();
}

std::unique_ptr<faults::FaultPage> TestPageFollowsThrough::page() {
    std::shared_ptr<proctyl::HostCli> cli = cli_;
    auto fixture = std::make_unique<faults::FaultPage>(
        testing_support::withEnglish({proctyl::hostCliProvider.overrideWithValue(cli)}));
    fixture->keepUntil([cli = cli_] { return cli->inFlight() == 0; });
    if (!fixture->show(QStringLiteral("ProctylHostApp.qml")))
        return nullptr;
    shown_ = fixture.get();
    return fixture;
}

template <class Done>
bool TestPageFollowsThrough::waitUntil(Done done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 15000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void TestPageFollowsThrough::advance(std::chrono::milliseconds step) {
    shown_->clock().advance(step);
    for (int round = 0; round < 4; ++round) QCoreApplication::processEvents();
}

bool TestPageFollowsThrough::refresh() {
    const QString status = QStringLiteral("status --json");
    const int reads = cli_->started(status);
    advance(proctyl::HostStatusController::refreshPeriod);
    // Not only ended: its result has reached the page, which the tool's end precedes by the
    // reaping on the bridge's thread and an event of its own.
    const bool taken =
        waitUntil([&] { return cli_->started(status) > reads && cli_->inFlight(status) == 0; });
    for (int round = 0; round < 4; ++round) QCoreApplication::processEvents();
    return taken;
}

void TestPageFollowsThrough::runTool(const QString& command) {
    QCOMPARE(QProcess::execute(QStringLiteral(SIM_TOOL_PATH), {"--lang", "en", command}), 0);
}

void TestPageFollowsThrough::updateGoesOnThroughAFailedReadAndRunsOnce_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("toast");
    QTest::newRow("done") << QByteArray(R"({"updateStepMs": 1500})")
                          << QStringLiteral(
                                 "Version 1.5.0 is installed. Reopen the app to use the new "
                                 "interface.")
                          << QString();
    QTest::newRow("rolled back")
        << QByteArray(R"({"updateStepMs": 1500, "updateEnd": "rolledBack"})") << QString()
        << QStringLiteral(
               "The new version failed, so the server returned to the old version. Data is "
               "intact.");
}

// An update runs while a status read fails: the panel stays with the update's progress (one
// failed read does not throw it away), the status card says the server is being updated and
// offers no command, nothing starts a second update, the stop alert stays silent, and the update's
// outcome shows at its end.
void TestPageFollowsThrough::updateGoesOnThroughAFailedReadAndRunsOnce() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, installed);
    QFETCH(QString, toast);
    sim_->writeSettings(settings);  // 1.5.0 on offer
    // The update waits for the test's word before it does anything, so the failed read below (the
    // second one, after the first that shows the panel) comes while it runs, however slow the
    // machine.
    sim_->writeScenario(R"({"update": [{"waitFor": "go"}], "status": [{}, {"exitCode": 1}]})");
    auto shown = page();
    QVERIFY(shown);
    QVERIFY(waitUntil([&] { return shown->visibleItem(QStringLiteral("update-dialog-confirm")); }));
    QVERIFY(shown->click(QStringLiteral("update-dialog-confirm")));
    QVERIFY(waitUntil([&] { return !sim_->runningTools(QStringLiteral("update")).isEmpty(); }));

    QVERIFY(refresh());
    advance(2s);  // a progress read
    QVERIFY(shown->visibleItem(QStringLiteral("status-read-failed")));
    QCOMPARE(shown->textOf(QStringLiteral("status-title")),
             QStringLiteral("The exam server is being updated"));
    QVERIFY2(updateSteps.contains(shown->textOf(QStringLiteral("status-advice"))),
             qPrintable(shown->textOf(QStringLiteral("status-advice"))));
    QVERIFY(shown->visibleItem(QStringLiteral("status-working")));
    QVERIFY(!shown->visibleItem(QStringLiteral("status-actions")));
    QVERIFY(shown->visibleItem(QStringLiteral("update-progress")));
    QVERIFY(!shown->visibleItem(QStringLiteral("update-start")));
    QVERIFY(shown->visibleItem(QStringLiteral("footer")));

    // However it is asked for, no second update runs beside the first.
    auto second = shown->container()
                      .notifier(proctyl::updateRunProvider)
                      ->run(proctyl::HostUpdateInfo{}, sim_->path("logs"), &shown->view());
    QVERIFY(second.isReady());

    // The server stops and starts again as part of the update: the panel's own doing.
    sim_->write(QStringLiteral("go"), {});
    const auto updating = [&] {
        return shown->container().read(proctyl::updateRunProvider).running;
    };
    while (!sim_->runningTools(QStringLiteral("update")).isEmpty()) {
        QVERIFY(refresh());
        advance(2s);
        QVERIFY(!shown->visibleItem(QStringLiteral("server-stop-alert")));
        QVERIFY(!updating() || !shown->visibleItem(QStringLiteral("update-start")));
    }
    QVERIFY(waitUntil([&] { return !updating(); }));
    QVERIFY(refresh());
    QCOMPARE(sim_->calls(QStringLiteral("update")).size(), 1);
    QVERIFY(!shown->visibleItem(QStringLiteral("server-stop-alert")));
    QCOMPARE(shown->textOf(QStringLiteral("status-title")),
             QStringLiteral("The exam server is running"));
    if (!installed.isEmpty())
        QCOMPARE(shown->textOf(QStringLiteral("update-installed")), installed);
    if (!toast.isEmpty()) {
        // It fades in on the window's own clock, from nothing.
        QVERIFY(waitUntil([&] { return shown->visibleItem(QStringLiteral("talvir-toast")); }));
        QCOMPARE(shown->textOf(QStringLiteral("talvir-toast-message")), toast);
    } else
        QVERIFY(!shown->visibleItem(QStringLiteral("talvir-toast")));
}

// A restart that hangs: the card says what it does, with the progress indicator and no command,
// and after a minute that it takes longer than usual and that closing the window stops nothing.
void TestPageFollowsThrough::hungRestartSaysWhatItDoesAndThatItTakesLong() {
    sim_->writeScenario(R"({"restart": {"delayMs": 100000000}})");
    auto shown = page();
    QVERIFY(shown);
    QVERIFY(shown->settled());
    QVERIFY(shown->click(QStringLiteral("status-restart")));
    QVERIFY(waitUntil([&] { return !sim_->runningTools(QStringLiteral("restart")).isEmpty(); }));
    QCOMPARE(shown->textOf(QStringLiteral("status-title")),
             QString::fromUtf8("Restarting the exam server…"));
    QCOMPARE(shown->textOf(QStringLiteral("status-advice")),
             QStringLiteral("This usually takes a few seconds."));
    QVERIFY(shown->visibleItem(QStringLiteral("status-working")));
    QVERIFY(!shown->visibleItem(QStringLiteral("status-actions")));
    for (int read = 0; read < 11; ++read) QVERIFY(refresh());  // 55 s
    QCOMPARE(shown->textOf(QStringLiteral("status-advice")),
             QStringLiteral("This usually takes a few seconds."));
    QVERIFY(refresh());  // 60 s
    QCOMPARE(
        shown->textOf(QStringLiteral("status-advice")),
        QStringLiteral(
            "This is taking longer than usual. Closing this window does not stop the server."));
    QCOMPARE(sim_->calls(QStringLiteral("restart")).size(), 1);
}

// The server stops by itself: the unfolded checks run again and say so, without any command of
// the panel; the projection page shows its banner, and takes it away when the server runs again.
void TestPageFollowsThrough::checksAndProjectionFollowAStopBehindThePanelsBack() {
    auto shown = page();
    QVERIFY(shown);
    QVERIFY(shown->settled());
    QVERIFY(shown->click(QStringLiteral("machine-checks-row")));
    const auto checkTitles = [&] {
        QStringList titles;
        for (QQuickItem* title :
             testing_support::findAllShown(shown->view().contentItem(), "check-title"))
            titles << title->property("text").toString();
        return titles;
    };
    QVERIFY(waitUntil(
        [&] { return checkTitles().contains("The exam server is running and answering"); }));
    const auto doctorRuns = sim_->calls(QStringLiteral("doctor --json")).size();

    runTool(QStringLiteral("stop"));
    QVERIFY(refresh());
    QVERIFY(waitUntil([&] {
        return sim_->calls(QStringLiteral("doctor --json")).size() == doctorRuns + 1 &&
               !checkTitles().contains("The exam server is running and answering") &&
               shown->textOf(QStringLiteral("machine-checks-summary")) !=
                   QString::fromUtf8("Checking…");
    }));
    QVERIFY(sim_->calls(QStringLiteral("stop")).size() == 1);

    runTool(QStringLiteral("start"));
    QVERIFY(refresh());
    QVERIFY(waitUntil([&] { return shown->visibleItem(QStringLiteral("address-project")); }));
    QVERIFY(shown->click(QStringLiteral("address-project")));
    QVERIFY(waitUntil([&] { return shown->visibleItem(QStringLiteral("projection-qr")); }));
    QVERIFY(!shown->visibleItem(QStringLiteral("server-down-banner")));
    runTool(QStringLiteral("stop"));
    QVERIFY(refresh());
    QVERIFY(shown->visibleItem(QStringLiteral("server-down-banner")));
    QVERIFY(shown->textOf(QStringLiteral("talvir-alert-message"))
                .startsWith(QStringLiteral("The exam server stopped at ")));
    QVERIFY(shown->visibleItem(QStringLiteral("projection-qr")));
    runTool(QStringLiteral("start"));
    QVERIFY(refresh());
    QVERIFY(!shown->visibleItem(QStringLiteral("server-down-banner")));
}

QTEST_MAIN(TestPageFollowsThrough)
