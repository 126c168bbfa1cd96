#include "tst_faults_on_manual_clock.h"

#include <sys/stat.h>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTest>
#include <QThreadPool>

#include "app/host_cli/host_cli_provider.h"
#include "app/host_cli/system_host_cli.h"
#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/machine_holders.h"
#include "app/update/update_outcome.h"
#include "support/language_overrides.h"

using namespace std::chrono_literals;

void TestFaultsOnManualClock::init() {
    sim_ = std::make_unique<faults::SimFolder>();
    cli_ = std::make_shared<faults::ObservedHostCli>(QStringLiteral(SIM_TOOL_PATH));
}

void TestFaultsOnManualClock::cleanup() {
    shown_ = nullptr;
    cli_.reset();
    sim_.reset();
}

std::unique_ptr<faults::FaultPage> TestFaultsOnManualClock::page() {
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
bool TestFaultsOnManualClock::waitUntil(Done done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void TestFaultsOnManualClock::advance(std::chrono::milliseconds step) {
    shown_->clock().advance(step);
    for (int round = 0; round < 4; ++round) {
        // A read of the progress file runs on Qt's pool and comes back through the event queue:
        // it is back before the clock moves on.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
}

void TestFaultsOnManualClock::advanceWithToolRuns(std::chrono::milliseconds step) {
    advance(step);
    // The tool takes its real time: a read started by this step must not outlast 15 s of a clock
    // that moves faster than it, so the page takes its result before the clock moves on.
    QVERIFY(waitUntil([this] { return cli_->inFlight() == 0; }));
    for (int round = 0; round < 4; ++round) QCoreApplication::processEvents();
}

bool TestFaultsOnManualClock::updateEndTaken() {
    const QString update = QStringLiteral("update");
    const QString progress = faults::ObservedHostCli::progressRead;
    return waitUntil([&] {
        return cli_->started(update) == 1 && cli_->inFlight(update) == 0 &&
               cli_->started(progress) > 0 && cli_->inFlight(progress) == 0;
    });
}

bool TestFaultsOnManualClock::startUpdate(faults::FaultPage& shown) {
    return waitUntil([&] { return shown.visibleItem(QStringLiteral("update-dialog-confirm")); }) &&
           shown.click(QStringLiteral("update-dialog-confirm")) &&
           waitUntil([&] { return shown.visibleItem(QStringLiteral("update-progress")); });
}

void TestFaultsOnManualClock::hungStatusReadEndsAfterFifteenSeconds() {
    // Ten minutes: far beyond every limit, a tool that never answers.
    sim_->writeScenario(R"({"status": {"delayMs": 600000}})");
    auto shown = page();
    QVERIFY(shown);
    QVERIFY(
        waitUntil([&] { return sim_->runningTools(QStringLiteral("status --json")).size() == 1; }));
    const auto justBefore = proctyl::HostStatusController::readLimit - 1ms;
    advance(justBefore);
    QTest::qWait(100);  // the real tool keeps running; nothing may end the read yet
    QVERIFY(shown->visibleItem(QStringLiteral("host-loading")));
    QVERIFY(!shown->visibleItem(QStringLiteral("host-failed")));

    advance(1ms);
    QVERIFY(waitUntil([&] { return shown->visibleItem(QStringLiteral("host-failed")); }));
    // A machine too busy to answer, not a broken installation.
    QCOMPARE(shown->textOf(QStringLiteral("host-failed-description")),
             QStringLiteral("The server tool did not answer within 15 seconds; the machine may be "
                            "busy. The panel keeps reading the status; Try again reads it now."));

    // Each later read is ended by its own limit too, so hung tools do not pile up.
    const QList<qint64> hung = sim_->runningTools(QStringLiteral("status --json"));
    QVERIFY(!hung.isEmpty());
    advance(proctyl::HostStatusController::readLimit);
    QVERIFY(waitUntil([&] {
        for (qint64 pid : sim_->runningTools(QStringLiteral("status --json")))
            if (hung.contains(pid))
                return false;
        return true;
    }));
    QVERIFY(shown->visibleItem(QStringLiteral("host-failed")));
}

void TestFaultsOnManualClock::progressNeverWrittenEndsAtThePollLimit() {
    sim_->writeSettings(R"({"updateEnd": "never"})");  // 1.5.0 on offer
    auto shown = page();
    QVERIFY(shown);
    QVERIFY(startUpdate(*shown));
    // The command's end has reached the page, and from there the poll's first read of the
    // progress file has come back: the poll waits for its next read.
    QVERIFY(updateEndTaken());
    for (int read = 1; read < proctyl::updatePollLimit; ++read) {
        advanceWithToolRuns(proctyl::updatePollEvery);
    }
    QVERIFY(!shown->visibleItem(QStringLiteral("talvir-toast")));
    QCOMPARE(shown->textOf(QStringLiteral("update-progress")), QString::fromUtf8("Updating…"));

    advanceWithToolRuns(proctyl::updatePollEvery);
    QVERIFY(waitUntil([&] { return shown->visibleItem(QStringLiteral("talvir-toast")); }));
    QCOMPARE(shown->textOf(QStringLiteral("talvir-toast-message")),
             QStringLiteral("The update did not run; the server stays on the old version. Try "
                            "again later."));
    QVERIFY(!shown->visibleItem(QStringLiteral("update-progress")));
}

void TestFaultsOnManualClock::halfWrittenProgressIsNeverShown() {
    sim_->writeSettings(R"({"updateStepMs": 800})");
    sim_->writeScenario(R"({"update": {"halfWrittenProgress": true}})");
    auto shown = page();
    QVERIFY(shown);
    QVERIFY(startUpdate(*shown));
    const QStringList known{QString::fromUtf8("Updating…"),
                            QString::fromUtf8("Downloading the new version…"),
                            QString::fromUtf8("Stopping the server and backing up data…"),
                            QString::fromUtf8("Installing…"),
                            QString::fromUtf8("Checking the server after installing…")};
    QFile progress(sim_->path(QStringLiteral("update-status.json")));
    QByteArray lastRead;
    int halfReads = 0;
    QVERIFY(waitUntil([&] { return !sim_->calls(QStringLiteral("update")).isEmpty(); }));
    QElapsedTimer running;
    running.start();
    while (!sim_->runningTools(QStringLiteral("update")).isEmpty() && running.elapsed() < 20000) {
        QByteArray bytes;
        if (progress.open(QIODevice::ReadOnly)) {
            bytes = progress.readAll();
            progress.close();
        }
        if (!bytes.isEmpty() && bytes != lastRead && QJsonDocument::fromJson(bytes).isNull()) {
            // The file is half written right now: let the progress line read it.
            lastRead = bytes;
            advance(proctyl::updateProgressInterval);
            ++halfReads;
            QVERIFY2(known.contains(shown->textOf(QStringLiteral("update-progress"))),
                     qPrintable(shown->textOf(QStringLiteral("update-progress"))));
        }
        QTest::qWait(10);
    }
    QVERIFY(halfReads > 0);
    QVERIFY(waitUntil([&] { return shown->visibleItem(QStringLiteral("update-installed")); }));
    QCOMPARE(
        shown->textOf(QStringLiteral("update-installed")),
        QStringLiteral("Version 1.5.0 is installed. Reopen the app to use the new interface."));
    QVERIFY(!shown->visibleItem(QStringLiteral("talvir-toast")));
}

// What lies at the progress file's place is no file the panel reads: a pipe there froze the window
// for good at "Updating…", a link to a device took gigabytes in a second, and a file far larger
// than any progress held the UI thread. Each is no progress file: the poll goes on to its limit,
// the window answering, and the run ends as for a file never written.
void TestFaultsOnManualClock::progressFileThatIsNoFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << QStringLiteral("pipe");
    QTest::newRow("a link to a device") << QStringLiteral("/dev/zero");
    QTest::newRow("a file of 8 MiB") << QStringLiteral("large");
}

void TestFaultsOnManualClock::progressFileThatIsNoFile() {
    QFETCH(QString, kind);
    sim_->writeSettings(R"({"latest": "1.5.0"})");
    // The tool ends at once and leaves the progress file's place as it is.
    sim_->writeScenario(R"({"update": {"exitCode": 0}})");
    const QString place = sim_->path(QStringLiteral("update-status.json"));
    if (kind == u"pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(place).constData(), 0600), 0);
    } else if (kind == u"large") {
        sim_->write(QStringLiteral("update-status.json"),
                    R"({"state": "done", "pad": ")" + QByteArray(8 << 20, 'x') + R"("})");
    } else {
        QVERIFY(QFile::link(kind, place));
    }
    auto shown = page();
    QVERIFY(shown);
    QVERIFY(startUpdate(*shown));
    QVERIFY(updateEndTaken());
    for (int read = 1; read < proctyl::updatePollLimit; ++read) {
        advanceWithToolRuns(proctyl::updatePollEvery);
        QCOMPARE(shown->textOf(QStringLiteral("update-progress")), QString::fromUtf8("Updating…"));
    }
    QVERIFY(!shown->visibleItem(QStringLiteral("talvir-toast")));
    advanceWithToolRuns(proctyl::updatePollEvery);
    QVERIFY(waitUntil([&] { return shown->visibleItem(QStringLiteral("talvir-toast")); }));
    QCOMPARE(shown->textOf(QStringLiteral("talvir-toast-message")),
             QStringLiteral("The update did not run; the server stays on the old version. Try "
                            "again later."));
    QVERIFY(!shown->visibleItem(QStringLiteral("update-installed")));
}

// A doctor and an update check that never answer. Each press of the start-at-boot switch asks for
// the checks anew: the run whose result can no longer be shown is stopped, so one run is left,
// not one per press. After 60 s a run is stopped and fails like any failed read.
void TestFaultsOnManualClock::hungChecksAreStoppedWhenAskedAgainAndAtTheirLimit_data() {
    QTest::addColumn<int>("lagMs");
    QTest::newRow("results taken at once") << 0;
    // A loaded machine: the page takes each result well after the tool's process has gone.
    QTest::newRow("results taken 30 ms after the tool's end") << 30;
}

void TestFaultsOnManualClock::hungChecksAreStoppedWhenAskedAgainAndAtTheirLimit() {
    QFETCH(int, lagMs);
    cli_->lag = std::chrono::milliseconds(lagMs);
    sim_->writeScenario(
        R"({"doctor": {"delayMs": 600000}, "update --check": {"delayMs": 600000}})");
    auto shown = page();
    QVERIFY(shown);
    const QString doctor = QStringLiteral("doctor --json");
    const QString check = QStringLiteral("update --check --json");
    QVERIFY(waitUntil([&] {
        return sim_->runningTools(doctor).size() == 1 && sim_->runningTools(check).size() == 1 &&
               shown->visibleItem(QStringLiteral("autostart-switch"));
    }));
    for (int press = 1; press <= 3; ++press) {
        const qsizetype commands = sim_->calls(QStringLiteral("enable")).size() +
                                   sim_->calls(QStringLiteral("disable")).size();
        QVERIFY(waitUntil(
            [&] { return shown->visibleItem(QStringLiteral("autostart-switch"))->isEnabled(); }));
        QVERIFY(shown->click(QStringLiteral("autostart-switch")));
        // The command ends and the checks run anew.
        QVERIFY(waitUntil([&] {
            return sim_->calls(QStringLiteral("enable")).size() +
                           sim_->calls(QStringLiteral("disable")).size() ==
                       commands + 1 &&
                   sim_->calls(doctor).size() == press + 1 &&
                   sim_->runningTools(doctor).size() == 1;
        }));
        QCOMPARE(shown->textOf(QStringLiteral("machine-checks-summary")),
                 QString::fromUtf8("Checking…"));
    }
    QCOMPARE(sim_->runningTools(check).size(), 1);

    // Both reads are stopped at their limit: "Could not check" and the check-failed text, which
    // stay while the retries run.
    const QList<qint64> hung = sim_->runningTools(doctor) + sim_->runningTools(check);
    // In steps of the status period, each status read let end in real time and its result taken
    // by the page before the clock moves on, so that only the hung reads meet their limit.
    const QString status = QStringLiteral("status --json");
    for (auto moved = 0ms; moved < proctyl::readingLimit; moved += 5s) {
        const int reads = cli_->started(status);
        advance(5s);
        QVERIFY(waitUntil(
            [&] { return cli_->started(status) > reads && cli_->inFlight(status) == 0; }));
    }
    // The two reads end apart: each stopped program is reaped on the bridge's own thread and its
    // end reaches the page in an event of its own, so both ends are waited for.
    const QString checkFailed =
        QStringLiteral("Could not check for a new version: Could not check for a new version.");
    QVERIFY(waitUntil([&] {
        for (qint64 pid : sim_->runningTools(doctor) + sim_->runningTools(check))
            if (hung.contains(pid))
                return false;
        return shown->textOf(QStringLiteral("machine-checks-summary")) == u"Could not check" &&
               shown->textOf(QStringLiteral("update-check-status")) == checkFailed;
    }));
    advance(1s);  // the first retries start, and hang again
    QVERIFY(waitUntil([&] {
        return sim_->runningTools(doctor).size() == 1 && sim_->runningTools(check).size() == 1;
    }));
    QCOMPARE(shown->textOf(QStringLiteral("machine-checks-summary")),
             QStringLiteral("Could not check"));
    QCOMPARE(shown->textOf(QStringLiteral("update-check-status")), checkFailed);
}

QTEST_MAIN(TestFaultsOnManualClock)
