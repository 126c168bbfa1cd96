/*
 * Opens the QML pages and lets them start the simulated tool as a process, then checks what a user
 * would see and click. A temporary directory for each test connects the two sides: the test writes
 * the tool's settings and scenario there, and the tool logs its calls there. A scenario must be
 * written before the page is shown, because showing the page starts the first status read. Results
 * arrive through the event loop, so most checks on the page wait and retry.
 */
#include "tst_page_with_sim.h"

#include <QFile>
#include <QTest>
#include <QTimer>

#include "app/host_cli/host_cli_provider.h"
#include "app/host_cli/system_host_cli.h"
#include "support/language_overrides.h"

// The main page on a real clock against real runs of the simulated tool: whatever the tool does,
// the window keeps answering.

namespace {
const QString simTool = QStringLiteral(SIM_TOOL_PATH);
}

void TestPageWithSim::init() {
    root_ = std::make_unique<QTemporaryDir>();
    // A process gets its environment when it starts, so this must be set before a page runs the
    // tool.
    qputenv("TALVIR_SIM_ROOT", root_->path().toUtf8());
    // No newer version on offer, so the update prompt does not open over the panel.
    QFile settings(root_->filePath("sim.json"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(R"({"latest": "1.4.2"})");
    settings.close();
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", QByteArray(STAND_IN_BIN_DIR) + ':' + savedPath_);
}

void TestPageWithSim::cleanup() {
    // Without this, the next init would save the extended value and put the directory in front
    // once more.
    qputenv("PATH", savedPath_);
    // Deletes the directory with its call log and scenario, so the next test counts its own calls
    // only.
    root_.reset();
}

// Gives the logged calls, one line each. A log that does not exist yet counts as no calls, so a
// test can poll this before the tool has started.
QStringList TestPageWithSim::calls() {
    QFile file(root_->filePath("calls.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            lines << QString::fromUtf8(line);
    return lines;
}

// Replaces the path of the tool but not the tool's interface, so real processes are started. The
// page is not shown yet, which leaves the moment of the first read to the test.
std::unique_ptr<testing_support::QmlViewFixture> TestPageWithSim::pageFor(const QString& toolPath) {
    return std::make_unique<testing_support::QmlViewFixture>(
        testing_support::withEnglish({proctyl::hostCliPathProvider.overrideWithValue(toolPath)}),
        std::make_shared<state::QtScheduler>());
}

void TestPageWithSim::writeScenario(const QByteArray& json) {
    // The file is closed when this function returns, so the tool finds the whole text.
    QFile file(root_->filePath("scenario.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
}

// The tool answers only once the window, from its event loop, lets it: a window that waited for
// the tool on its own thread would never get there, and the run would not end. (How long the
// thread may be busy at most is a figure for bench/, not a test.)
void TestPageWithSim::slowToolLeavesTheWindowResponsive() {
    // The tool holds back its answer until a file named "release" exists in the directory.
    writeScenario(R"({"status": [{"waitFor": "release"}]})");
    auto page = pageFor(simTool);
    QVERIFY(page->show("HostPage.qml"));
    QTRY_VERIFY_WITH_TIMEOUT(!calls().isEmpty(), 10000);  // the read has begun
    QVERIFY(page->visibleItem("host-loading"));

    bool released = false;
    // A timer of 0 ms fires only when the event loop runs, which first happens again in the wait
    // below. If the window blocked on the tool, the file would not be created.
    QTimer::singleShot(0, [&] {
        QFile release(root_->filePath("release"));
        released = release.open(QIODevice::WriteOnly);
    });
    QTRY_VERIFY_WITH_TIMEOUT(page->visibleItem("status-card"), 10000);
    QVERIFY(released);
}

void TestPageWithSim::missingToolGivesTheErrorCard() {
    // Nothing exists at this path in the new directory, so the page reports a missing component,
    // not an unreadable status.
    auto page = pageFor(root_->filePath("server/bin/talvir-proctyl.exe"));
    QVERIFY(page->show("HostPage.qml"));
    QTRY_VERIFY(page->visibleItem("host-failed"));
    QCOMPARE(page->textOf("host-failed-description"),
             QStringLiteral(
                 "The Talvir Proctyl server component was not found. Run the installer again."));
}

// Four different failures that must all end in the same card and the same text.
void TestPageWithSim::garbageOutputGivesTheErrorCard_data() {
    QTest::addColumn<QByteArray>("scenario");
    QTest::newRow("not JSON") << QByteArray(
        R"({"status": {"exitCode": 0, "stdout": "Access denied"}})");
    // Given as hex because the scenario is itself JSON text and could not carry invalid UTF-8
    // directly.
    QTest::newRow("invalid UTF-8")
        << QByteArray(R"({"status": {"exitCode": 0, "stdoutHex": "c328"}})");
    // The output is a proper JSON object, so the exit code is what this row adds.
    QTest::newRow("non-zero exit") << QByteArray(R"({"status": {"exitCode": 2, "stdout": "{}"}})");
    QTest::newRow("JSON array") << QByteArray(R"({"status": {"exitCode": 0, "stdout": "[true]"}})");
}

void TestPageWithSim::garbageOutputGivesTheErrorCard() {
    QFETCH(QByteArray, scenario);
    writeScenario(scenario);
    auto page = pageFor(simTool);
    QVERIFY(page->show("HostPage.qml"));
    QTRY_VERIFY(page->visibleItem("host-failed"));
    QCOMPARE(
        page->textOf("host-failed-description"),
        QStringLiteral("Could not read the server status. Try again; if it keeps failing, run the "
                       "installer again."));
}

void TestPageWithSim::stopThroughTheMenuStopsTheSimulatedServer() {
    auto page = pageFor(simTool);
    QVERIFY(page->show("ProctylHostApp.qml"));
    // The wait is longer than the default of 5 s because a real process has to start and answer
    // first.
    QTRY_COMPARE_WITH_TIMEOUT(page->textOf("status-title"),
                              QStringLiteral("The exam server is running"), 10000);
    QVERIFY(page->click("status-more"));
    QTRY_VERIFY(page->visibleItem("status-stop"));
    QVERIFY(page->click("status-stop"));
    QTRY_VERIFY(page->visibleItem("stop-dialog-confirm"));
    QVERIFY(page->click("stop-dialog-confirm"));
    // The title changes only after the stop command has ended and a later status read reports the
    // server as stopped.
    QTRY_COMPARE_WITH_TIMEOUT(page->textOf("status-title"),
                              QStringLiteral("The exam server is not running"), 10000);
    QVERIFY(page->visibleItem("status-start"));
    QVERIFY(!page->visibleItem("talvir-toast"));
}

void TestPageWithSim::commandThatNeedsAdministratorRightsRunsElevated() {
    // The list has one entry, so the first restart ends with code 77. The controller answers that
    // code by running the command once more, elevated.
    writeScenario(R"({"restart": [{"exitCode": 77}]})");
    auto page = pageFor(simTool);
    QVERIFY(page->show("ProctylHostApp.qml"));
    QTRY_VERIFY_WITH_TIMEOUT(page->visibleItem("status-restart"), 10000);
    QVERIFY(page->click("status-restart"));
    // The card offers the restart again once it has ended.
    QTRY_VERIFY_WITH_TIMEOUT(
        page->visibleItem("status-restart") && page->visibleItem("status-restart")->isEnabled(),
        10000);
    QStringList restarts;
    // The log also holds the status reads, so the restarts are picked out by name.
    for (const QString& call : calls())
        if (call.contains("\"restart\""))
            restarts << call;
    QCOMPARE(restarts.size(), 2);
    // The log line is compared as text, so both ways of spacing the JSON are accepted.
    QVERIFY(restarts[0].contains("\"elevated\":false") ||
            restarts[0].contains("\"elevated\": false"));
    QVERIFY(restarts[1].contains("\"elevated\":true") ||
            restarts[1].contains("\"elevated\": true"));
    // The first refusal was dealt with by the second run, so the user is not told of a failure.
    QVERIFY(!page->visibleItem("talvir-toast"));
}

// Real windows need a GUI application object, which this macro creates.
QTEST_MAIN(TestPageWithSim)
