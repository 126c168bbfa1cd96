/*
 * Drives HostPage.qml against a scripted server tool and a hand-moved clock, and checks which
 * card, text and note the page shows. A test sets the tool's answers, shows the page, then
 * completes a pending run or advances the clock to the next read five seconds later. Answers have
 * to be set before the step that triggers the read they are meant for. The checks mostly follow
 * without waiting for the event loop, so a change has to reach the items as soon as the run
 * completes or the clock moves.
 */
#include "tst_host_page.h"

#include <QTest>

#include "app/host_cli/cli_errors.h"
#include "app/host_cli/host_cli_provider.h"
#include "app/l10n/locale_controller.h"
#include "support/language_overrides.h"
#include "support/manual_local_clock.h"
#include "support/qml_view_fixture.h"
#include "support/scripted_host_cli.h"

using namespace std::chrono_literals;
using testing_support::ScriptedHostCli;

namespace {
// A healthy status, shared by the tests that need a read to succeed. The failing-exit row uses it
// too, to show that good output does not make up for a bad exit code.
const QString runningJson =
    QStringLiteral(R"({"installed": true, "running": true, "responding": true,
    "version": "1.4.2", "build": "317", "logDir": "/var/log/exam",
    "urls": ["http://192.168.1.20:8080/"]})");
const QString missingText =
    QStringLiteral("The Talvir Proctyl server component was not found. Run the installer again.");
const QString generalText = QStringLiteral(
    "Could not read the server status. Try again; if it keeps failing, run the installer again.");
}  // namespace

// Qt Test runs this before each test, and for table-driven tests before each row, so runs and
// answers left by one do not reach the next.
void TestHostPage::init() {
    cli_ = std::make_shared<ScriptedHostCli>();
    // The test keeps its ScriptedHostCli pointer to steer the tool, while the provider gets the
    // same object through the interface pointer.
    std::shared_ptr<proctyl::HostCli> cli = cli_;
    testing_support::ManualLocalClock clock;
    // Failure notes name the time of the read, so the time of day is fixed; five seconds after
    // 10:42 still reads as 10:42.
    clock.setTimeOfDay(QTime(10, 42));
    page_ = std::make_unique<testing_support::QmlViewFixture>(testing_support::withEnglish(
        {proctyl::hostCliProvider.overrideWithValue(cli), clock.override()}));
}

void TestHostPage::cleanup() {
    // The page goes first, so the tool it reads from is still held by the test while the view and
    // its container are torn down.
    page_.reset();
    cli_.reset();
}

void TestHostPage::startUpShowsProgressThenThePanel() {
    QVERIFY(page_->show("HostPage.qml"));
    QVERIFY(page_->visibleItem("host-loading"));
    QVERIFY(!page_->visibleItem("host-failed"));
    QVERIFY(!page_->visibleItem("status-card"));

    // No answer was set, so the run started by showing the page stays pending until it is
    // completed here. That holds the page in its loading state for the checks above.
    cli_->runs.at(0)->reply.complete(ScriptedHostCli::result(0, runningJson));
    QVERIFY(!page_->visibleItem("host-loading"));
    QVERIFY(!page_->visibleItem("host-failed"));
    QVERIFY(page_->visibleItem("status-card"));
}

void TestHostPage::missingToolShowsItsCardAndTryAgainKeepsIt() {
    // With the tool absent the page fails without starting a run, which is why the count after the
    // click below is exactly one and the retry is the run at index 0.
    cli_->present = false;
    QVERIFY(page_->show("HostPage.qml"));
    QVERIFY(page_->visibleItem("host-failed"));
    QCOMPARE(page_->textOf("host-failed-title"),
             QStringLiteral("Could not read the server status"));
    QCOMPARE(page_->textOf("host-failed-description"), missingText);

    // The tool exists again but does not answer yet: the card stays while the new read runs,
    // and says that it reads.
    QVERIFY(!page_->visibleItem("host-failed-reading"));
    cli_->present = true;
    QVERIFY(page_->click("host-try-again"));
    QCOMPARE(cli_->runsOf("status").size(), std::size_t(1));
    QVERIFY(page_->visibleItem("host-failed"));
    QVERIFY(!page_->visibleItem("host-loading"));
    QCOMPARE(page_->textOf("host-failed-description"), missingText);
    QVERIFY(page_->visibleItem("host-failed-reading"));
    QCOMPARE(page_->textOf("host-failed-reading-text"),
             QString::fromUtf8("Reading the server status…"));
    // The button is still visible but disabled while the read is pending, so a second click cannot
    // start another run beside it.
    QVERIFY(!page_->visibleItem("host-try-again")->isEnabled());

    cli_->runs.at(0)->reply.complete(ScriptedHostCli::result(0, runningJson));
    QVERIFY(!page_->visibleItem("host-failed"));
    QVERIFY(page_->visibleItem("status-card"));
}

// Four ways for a finished run to be unusable: the exit code, the syntax, the top-level type and
// the type of one field. All of them have to end in the same card and text.
void TestHostPage::failedReadShowsTheGeneralCard_data() {
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    // The output is valid here, so the exit code alone must fail the read.
    QTest::newRow("non-zero exit") << 1 << runningJson;
    QTest::newRow("not JSON") << 0 << QStringLiteral("Service not found");
    QTest::newRow("not an object") << 0 << QStringLiteral("[1, 2]");
    QTest::newRow("wrong type") << 0 << QStringLiteral(R"({"running": "yes"})");
}

void TestHostPage::failedReadShowsTheGeneralCard() {
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    // Set before the page is shown, because the first read starts with it and has its answer at
    // once.
    cli_->always = ScriptedHostCli::result(exitCode, output);
    QVERIFY(page_->show("HostPage.qml"));
    QVERIFY(page_->visibleItem("host-failed"));
    QCOMPARE(page_->textOf("host-failed-description"), generalText);
}

void TestHostPage::failedRefreshKeepsThePanelAndSaysSo_data() {
    QTest::addColumn<bool>("timedOut");
    QTest::addColumn<QString>("note");
    QTest::newRow("failed") << false
                            << QString::fromUtf8(
                                   "Could not read the status at 10:42; reading it again…");
    QTest::newRow("ran out of time")
        << true
        << QString::fromUtf8(
               "At 10:42 the server tool did not answer within 15 seconds; the machine may be "
               "busy. Reading the status again…");
}

// One failed read says nothing of the server: the panel stays (address, checks, footer) with the
// last status, and its card says that the status could not be read again; the next read that
// succeeds takes the note away.
void TestHostPage::failedRefreshKeepsThePanelAndSaysSo() {
    QFETCH(bool, timedOut);
    QFETCH(QString, note);
    // Both branches are wrapped in Answer because a conditional expression needs one common type,
    // and an exception pointer and a result have none.
    const ScriptedHostCli::Answer failure =
        timedOut ? ScriptedHostCli::Answer(std::make_exception_ptr(proctyl::CliTimeoutException()))
                 : ScriptedHostCli::Answer(ScriptedHostCli::result(3));
    // The answers are used up in order: success when the page is shown, the failure at 5 s,
    // success again at 10 s. Each advance below therefore moves the page on by one answer.
    cli_->scriptedFor["status"] = {ScriptedHostCli::result(0, runningJson), failure,
                                   ScriptedHostCli::result(0, runningJson)};
    QVERIFY(page_->show("HostPage.qml"));
    QVERIFY(page_->visibleItem("status-card"));
    QVERIFY(!page_->visibleItem("status-read-failed"));
    page_->clock().advance(5s);
    QVERIFY(!page_->visibleItem("host-failed"));
    for (const char* shown : {"status-card", "address-card", "main-card", "footer"})
        QVERIFY2(page_->visibleItem(shown), shown);
    // The title still comes from the status read at 0 s, since the failed read brought none to
    // replace it.
    QCOMPARE(page_->textOf("status-title"), QStringLiteral("The exam server is running"));
    QCOMPARE(page_->textOf("status-read-failed"), note);

    page_->clock().advance(5s);
    QVERIFY(page_->visibleItem("status-card"));
    QVERIFY(!page_->visibleItem("status-read-failed"));
}

// Reads that keep failing for longer than 30 s: the last status no longer stands for the
// server's, and the error card takes the panel's place, with the footer (the log folder of the
// last status, the support address, the language) below it. A read that succeeds brings the
// panel back.
void TestHostPage::failuresLongerThanThirtySecondsShowTheErrorCardWithItsFooter() {
    // One success for the first read; once that is used up, the reads fall back to the failing
    // answer set on the next line.
    cli_->scriptedFor["status"] = {ScriptedHostCli::result(0, runningJson)};
    cli_->alwaysFor["status"] = ScriptedHostCli::result(3);
    QVERIFY(page_->show("HostPage.qml"));
    page_->clock().advance(5s);  // the first failure, at 5 s
    // The limit counts from the first failure, not from the last success. The clock now stands at
    // 34.999 s, which is 29.999 s after the failure at 5 s; the panel must still be there although
    // the last good read is almost 35 s old. One more millisecond reaches the limit.
    page_->clock().advance(29999ms);
    QVERIFY(page_->visibleItem("status-card"));
    QVERIFY(!page_->visibleItem("host-failed"));
    page_->clock().advance(1ms);
    QVERIFY(page_->visibleItem("host-failed"));
    QVERIFY(!page_->visibleItem("status-card"));
    QCOMPARE(page_->textOf("host-failed-description"), generalText);
    QVERIFY(page_->visibleItem("footer"));
    QCOMPARE(page_->textOf("footer-logs"), QStringLiteral("Open log folder"));
    QVERIFY(page_->visibleItem("host-language"));

    // Reading goes on behind the error card: the read at 40 s succeeds and restores the panel
    // without a click on Try again.
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, runningJson);
    page_->clock().advance(5s);
    QVERIFY(page_->visibleItem("status-card"));
    QVERIFY(!page_->visibleItem("host-failed"));
    QVERIFY(!page_->visibleItem("status-read-failed"));
}

// A read that ran out of time tells of a busy machine, not of a broken installation.
void TestHostPage::timedOutReadSaysTheMachineMayBeBusy() {
    // The answer is an exception instead of a result, so there is no exit code or output to judge,
    // and the page has to pick its text by the kind of failure.
    cli_->always = std::make_exception_ptr(proctyl::CliTimeoutException());
    QVERIFY(page_->show("HostPage.qml"));
    QVERIFY(page_->visibleItem("host-failed"));
    QCOMPARE(page_->textOf("host-failed-description"),
             QStringLiteral("The server tool did not answer within 15 seconds; the machine may be "
                            "busy. The panel keeps reading the status; Try again reads it now."));
}

void TestHostPage::contentIsAColumnOfAtMost640() {
    cli_->always = ScriptedHostCli::result(0, runningJson);
    QVERIFY(page_->show("HostPage.qml", {1000, 700}));
    QQuickItem* content = page_->visibleItem("host-content");
    QVERIFY(content);
    // Centred: (1000 - 640) / 2 leaves 180 on either side.
    QCOMPARE(testing_support::sceneRect(content).x(), 180.0);
    QCOMPARE(content->width(), 640.0);

    page_->view().resize(600, 700);
    // The resize reaches the layout through the event loop, so the width is polled; once it has
    // settled, the position can be compared directly.
    QTRY_COMPARE(content->width(), 552.0);  // 600 less the two 24-pixel insets
    QCOMPARE(testing_support::sceneRect(content).x(), 24.0);
}

void TestHostPage::switchingTheLanguageChangesEveryTextWithoutARead() {
    cli_->always = ScriptedHostCli::result(1);
    QVERIFY(page_->show("HostPage.qml"));
    QCOMPARE(page_->textOf("host-try-again"), QStringLiteral("Try again"));
    // Taken after the first read has failed, so an equal count at the end shows that the new texts
    // came from translating the failure already held.
    const auto readsBefore = cli_->runsOf("status").size();

    page_->container().notifier(proctyl::hostLocaleProvider)->set("vi");
    QCOMPARE(page_->textOf("host-failed-title"),
             QString::fromUtf8("Chưa đọc được trạng thái máy chủ"));
    QCOMPARE(page_->textOf("host-failed-description"),
             QString::fromUtf8(
                 "Chưa đọc được trạng thái máy chủ. Hãy thử lại; nếu vẫn lỗi, chạy lại bộ cài."));
    QCOMPARE(page_->textOf("host-try-again"), QString::fromUtf8("Thử lại"));
    QCOMPARE(cli_->runsOf("status").size(), readsBefore);
    QCOMPARE(page_->container().read(proctyl::hostLocaleProvider), QStringLiteral("vi"));
}

// The simulated tool says so in its status; the real one never does. The brand bar then tells
// that the server on screen is a practice one.
void TestHostPage::aSimulatedServerIsShownAsOneForPractice_data() {
    QTest::addColumn<QString>("language");
    // The simulated column is a piece of JSON pasted in before the closing brace, so it starts
    // with its own comma; empty leaves the key out. An empty chip means that no chip may show.
    QTest::addColumn<QString>("simulated");
    QTest::addColumn<QString>("chip");
    QTest::newRow("real, en") << "en"
                              << "" << QString();
    QTest::newRow("real, vi") << "vi"
                              << "" << QString();
    QTest::newRow("says false") << "en"
                                << R"(, "simulated": false)" << QString();
    QTest::newRow("simulated, en") << "en"
                                   << R"(, "simulated": true)"
                                   << "Practice server (simulated)";
    QTest::newRow("simulated, vi")
        << "vi"
        << R"(, "simulated": true)" << QString::fromUtf8("Máy chủ thực hành (mô phỏng)");
}

void TestHostPage::aSimulatedServerIsShownAsOneForPractice() {
    QFETCH(QString, language);
    QFETCH(QString, simulated);
    QFETCH(QString, chip);
    cli_->alwaysFor["status"] = ScriptedHostCli::result(
        0, QStringLiteral(R"({"installed": true, "running": true, "responding": true)") +
               simulated + QStringLiteral("}"));
    std::shared_ptr<proctyl::HostCli> cli = cli_;
    // The fixture from init is replaced, since the stored language has to be among the overrides
    // when the page is built. The vi row expects Vietnamese although "en" is passed here, so the
    // stored choice must win.
    auto overrides = testing_support::languageOverrides(
        "en", std::make_shared<testing_support::MemoryLangStore>(language));
    overrides.push_back(proctyl::hostCliProvider.overrideWithValue(cli));
    page_ = std::make_unique<testing_support::QmlViewFixture>(overrides);
    QVERIFY(page_->show("HostPage.qml"));
    QVERIFY(page_->visibleItem("status-card"));
    QQuickItem* shown = page_->visibleItem("brand-practice");
    // Compares both ways: a chip that is missing and one that shows for a real server both fail.
    QCOMPARE(shown != nullptr, !chip.isEmpty());
    if (!shown)
        return;
    QCOMPARE(page_->textOf("brand-practice-text"), chip);
    // Inside the bar, at its end, beside the brand mark.
    QQuickItem* bar = page_->visibleItem("brand-bar");
    // Mapped into the bar's own coordinates, so the checks below do not depend on where the bar
    // lies in the window.
    const QRectF inBar = shown->mapRectToItem(bar, QRectF(0, 0, shown->width(), shown->height()));
    QVERIFY(QRectF(0, 0, bar->width(), bar->height()).contains(inBar));
    // Rounded, as text widths can leave the edge on a fraction of a pixel.
    QCOMPARE(qRound(bar->width() - inBar.right()), 24);
    QQuickItem* name = page_->visibleItem("brand-name");
    QVERIFY(name->mapRectToItem(bar, QRectF(0, 0, name->width(), name->height())).right() <
            inBar.left());
}

QTEST_MAIN(TestHostPage)
