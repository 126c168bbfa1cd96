#include "tst_panel_view.h"

#include <QPointer>
#include <QTest>
#include <cmath>

#include "app/host_cli/host_cli_provider.h"
#include "app/host_controller/machine_holders.h"
#include "app/l10n/locale_controller.h"
#include "support/language_overrides.h"
#include "support/view_items.h"

using namespace std::chrono_literals;
using testing_support::ScriptedHostCli;

namespace {

// Some tests derive variants by replacing "autostart": false or "responding": true in this text.
// QString::replace leaves the text as it is when nothing matches, so a change in spacing here
// would quietly turn those variants back into plain "running".
const char* running =
    R"({"installed": true, "running": true, "responding": true, "autostart": false,
    "rootExists": true, "logDir": "/var/log/exam", "urls": ["http://192.168.1.20:8080/"]})";
// Has neither rootExists nor urls; a server that is stopped is described by the first four fields
// alone.
const char* stopped =
    R"({"installed": true, "running": false, "responding": false, "autostart": false})";
// One check that passes and one warning: the summary expected from it is "1 warning", so the
// passing check is not counted. Only the second has a fix, which makes the fix text unambiguous in
// the unfolded list.
const char* checks = R"({"checks": [{"id": "port", "level": "ok", "title": "Port 8080 is free"},
    {"id": "sleep", "level": "warn", "title": "Sleep is on", "detail": "The machine sleeps after 10 minutes.",
     "fix": "Turn sleep off while exams run."}]})";
// The whole English sentence is compared with the toast, so it holds only for a restart under the
// English language set up in init().
const QString controlFailed = QStringLiteral(
    "Restarting the exam server did not work. If you just pressed Cancel at the password prompt, "
    "try again; if it keeps failing, open the log folder and send it to support.");

}  // namespace

// Qt Test calls this before each test function, and again for each data row, so nothing scripted
// in one row reaches the next.
void TestPanelView::init() {
    cli_ = std::make_shared<ScriptedHostCli>();
    // A standing answer lets the checks finish as soon as they start. Tests that need a run to
    // hang erase this entry first.
    cli_->alwaysFor["doctor"] = ScriptedHostCli::result(0, checks);
    // With no update on offer, the automatic update prompt stays out of tests that are not about
    // it.
    cli_->alwaysFor["update"] = ScriptedHostCli::result(0, R"({"available": false})");
    // The override is given a pointer to the interface. Both pointers share one object, so what a
    // test scripts later through cli_ reaches the page, and the runs the page starts show up in
    // cli_.
    std::shared_ptr<proctyl::HostCli> cli = cli_;
    page_ = std::make_unique<testing_support::QmlViewFixture>(
        testing_support::withEnglish({proctyl::hostCliProvider.overrideWithValue(cli)}));
}

// Runs after each row, also a failed one. The page goes first, so the test still holds the fake
// while the QML items are torn down.
void TestPanelView::cleanup() {
    page_.reset();
    cli_.reset();
}

// Scripts exactly one status answer: later reads stay pending unless the test adds more. It
// assigns the "status" list, so a scripted status set before this call is lost, while entries in
// alwaysFor are kept. Language and standing answers that the first load should meet are set before
// it.
void TestPanelView::showWith(const QString& statusJson) {
    cli_->scriptedFor["status"] = {ScriptedHostCli::result(0, statusJson)};
    QVERIFY(page_->show("ProctylHostApp.qml"));
    QVERIFY(page_->visibleItem("status-card"));
}

// Toasts while they still fade in count too.
QList<QQuickItem*> TestPanelView::toasts() {
    return testing_support::itemsNamed(page_->view().contentItem(), "talvir-toast",
                                       testing_support::Seen::Visible);
}

// The rows vary one condition at a time. Fields left out of the JSON are part of the cases: an
// absent running or responding counts as false.
void TestPanelView::cardsStackForTheStatus_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("cards");
    // Besides naming the cards, the list gives their order from top to bottom.
    const QStringList all{"status-card", "host-setup-root", "address-card", "main-card", "footer"};
    // Says running and responding although nothing is installed: "not installed" has to win over
    // both.
    QTest::newRow("not installed")
        << R"({"installed": false, "running": true, "responding": true, "rootExists": false})"
        << QStringList{"status-card", "footer"};
    // rootExists is false here and in the next row, yet no setup card is expected: it needs a
    // server that both runs and responds.
    QTest::newRow("running, not responding")
        << R"({"installed": true, "running": true, "rootExists": false})"
        << QStringList{"status-card", "main-card", "footer"};
    QTest::newRow("responding, not running")
        << R"({"installed": true, "responding": true, "rootExists": false})"
        << QStringList{"status-card", "main-card", "footer"};
    QTest::newRow("answering, no administrator")
        << R"({"installed": true, "running": true, "responding": true, "rootExists": false})"
        << all;
    QTest::newRow("answering, administrator exists")
        << R"({"installed": true, "running": true, "responding": true, "rootExists": true})"
        << QStringList{"status-card", "address-card", "main-card", "footer"};
    // Without rootExists the setup card stays away, just as when an administrator exists; only an
    // explicit false brings it up.
    QTest::newRow("answering, not reported")
        << R"({"installed": true, "running": true, "responding": true})"
        << QStringList{"status-card", "address-card", "main-card", "footer"};
}

void TestPanelView::cardsStackForTheStatus() {
    QFETCH(QString, status);
    QFETCH(QStringList, cards);
    showWith(status);
    QStringList shown;
    // The vertical position comes first in the pair, so the default comparison sorts by it and
    // uses the name only for equal positions.
    QList<std::pair<qreal, QString>> order;
    // The names are looked up in a fixed order that says nothing about the layout; the sort by
    // scene position below is what makes the comparison a test of stacking.
    for (const char* name :
         {"status-card", "host-setup-root", "address-card", "main-card", "footer"}) {
        if (QQuickItem* item = page_->visibleItem(name))
            order.append({testing_support::sceneRect(item).y(), name});
    }
    std::sort(order.begin(), order.end());
    for (const auto& entry : order) shown << entry.second;
    // One comparison catches a missing card, an extra one and a wrong order. Were the footer above
    // the main card, the list would end in "footer", "main-card" and fail.
    QCOMPARE(shown, cards);
}

void TestPanelView::statusCardBuildsOnlyTheActionsItShows_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("built");
    QTest::addColumn<QStringList>("notBuilt");
    // The stop action is listed as not built although the server runs: it belongs to the menu,
    // which has not been opened yet.
    QTest::newRow("running") << QString::fromLatin1(running)
                             << QStringList{"status-restart", "status-more"}
                             << QStringList{"status-start", "status-more-menu", "status-stop"};
    QTest::newRow("stopped") << QString::fromLatin1(stopped) << QStringList{"status-start"}
                             << QStringList{"status-restart", "status-more", "status-more-menu"};
}

// The card builds the actions of its state only, and the menu when it is first opened: they
// cost the first status its time on screen. Opened, the menu offers the stop.
void TestPanelView::statusCardBuildsOnlyTheActionsItShows() {
    QFETCH(QString, status);
    QFETCH(QStringList, built);
    QFETCH(QStringList, notBuilt);
    showWith(status);
    // Waits for the first action, since it may appear a little after the card; the others are then
    // expected without a further wait.
    QTRY_VERIFY(page_->visibleItem(built.first()));
    for (const QString& name : built) QVERIFY2(page_->visibleItem(name), qPrintable(name));
    // Searches the object tree instead of the visible items: an action that was built but hidden
    // would pass a visibility check, and its cost is what the test guards against.
    for (const QString& name : notBuilt)
        QVERIFY2(!page_->root()->findChild<QObject*>(name), qPrintable(name));
    // Applies to the running row alone. The same status-stop that was absent just above has to
    // appear once the menu opens.
    if (built.contains(QStringLiteral("status-more"))) {
        QVERIFY(page_->click("status-more"));
        QTRY_VERIFY(page_->visibleItem("status-stop"));
    }
}

// Neither the restart nor the status read after it has a scripted answer, so the test can stop at
// each stage: command running, command ended but status unread, status read.
void TestPanelView::failedCommandShowsOneDangerToastAndRerunsTheChecks() {
    showWith(running);
    // Runs are compared with a count taken before the click, so the checks made while the page
    // loaded do not matter.
    const auto doctorRuns = cli_->runsOf("doctor").size();
    QVERIFY(page_->click("status-restart"));
    auto restart = cli_->runsOf("restart").at(0);
    // While it runs the card offers no command, nor does the switch.
    QVERIFY(!page_->visibleItem("status-restart"));
    QVERIFY(!page_->visibleItem("status-more"));
    QVERIFY(!page_->visibleItem("autostart-switch")->isEnabled());

    // The result 1 makes the command fail; the panel must not report it yet.
    restart->reply.complete(ScriptedHostCli::result(1));
    // The status is read back before the answer; the panel stays busy until it is.
    QVERIFY(!page_->visibleItem("status-restart"));
    // The first status run was answered in showWith(); the last one is the read that followed the
    // command. Completing it is what ends the busy state and lets the toast appear.
    cli_->runsOf("status").back()->reply.complete(ScriptedHostCli::result(0, running));

    QVERIFY(page_->visibleItem("status-restart")->isEnabled());
    QCOMPARE(toasts().size(), 1);
    QTRY_COMPARE(page_->textOf("talvir-toast-message"), controlFailed);
    // The icon colour is what tells a danger toast from another kind.
    QCOMPARE(page_->visibleItem("talvir-toast-icon")->property("color").value<QColor>(),
             QColor("#FECACA"));
    QCOMPARE(cli_->runsOf("doctor").size(), doctorRuns + 1);

    // The failure stays to be read, until the next command starts.
    QPointer<QQuickItem> toast = toasts().at(0);
    QVERIFY(page_->root()->findChild<QObject*>("talvir-toast-host")->property("lasting").toBool());
    // The second restart is left pending. The toast is asked whether it is closing, not whether it
    // is gone, because it may still be fading out.
    QVERIFY(page_->click("status-restart"));
    QVERIFY(toast->property("closing").toBool());
}

// Start and the status after it are both answered in advance, so the click carries the panel
// through the command, the read and the new checks, and the results are compared without waiting.
void TestPanelView::successfulCommandShowsNoToastAndRerunsTheChecks() {
    showWith(stopped);
    const auto doctorRuns = cli_->runsOf("doctor").size();
    cli_->scriptedFor["start"] = {ScriptedHostCli::result(0)};
    // Set after showWith(), which has used up its own answer by now and would otherwise overwrite
    // this one.
    cli_->scriptedFor["status"] = {ScriptedHostCli::result(0, running)};
    QVERIFY(page_->click("status-start"));
    QVERIFY(toasts().isEmpty());
    QCOMPARE(cli_->runsOf("doctor").size(), doctorRuns + 1);
    QCOMPARE(page_->textOf("status-title"), QStringLiteral("The exam server is running"));
}

void TestPanelView::keepRunningOrDismissingRunsNothing_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Keep running") << false;
    QTest::newRow("dismissed") << true;
}

// Both ways out of the dialog must leave the server alone, so the two rows share every step but
// the one that closes it.
void TestPanelView::keepRunningOrDismissingRunsNothing() {
    QFETCH(bool, byEscape);
    showWith(running);
    QVERIFY(page_->click("status-more"));
    QTRY_VERIFY(page_->visibleItem("status-stop"));
    QVERIFY(page_->click("status-stop"));
    QTRY_VERIFY(page_->visibleItem("stop-dialog-confirm"));
    QCOMPARE(page_->textOf("stop-dialog-title"), QStringLiteral("Stop the exam server?"));
    QCOMPARE(page_->textOf("stop-dialog-keep"), QStringLiteral("Keep running"));
    // Escape goes to the window as a key press, because dismissing has no item to click.
    if (byEscape)
        QTest::keyClick(&page_->view(), Qt::Key_Escape);
    else
        QVERIFY(page_->click("stop-dialog-keep"));
    // The dialog has to be gone before the absence of a stop run means anything; checked earlier,
    // the answer might still be on its way.
    QTRY_VERIFY(!page_->visibleItem("stop-dialog-confirm"));
    QVERIFY(cli_->runsOf("stop").empty());
    // An enabled restart shows that the panel did not become busy.
    QVERIFY(page_->visibleItem("status-restart")->isEnabled());
}

// Opens the menu, then the dialog, and confirms. The waits between the clicks are needed because
// each item exists on screen only after the step before it.
void TestPanelView::confirmedStopStopsTheServer() {
    showWith(running);
    cli_->scriptedFor["stop"] = {ScriptedHostCli::result(0)};
    cli_->scriptedFor["status"] = {ScriptedHostCli::result(0, stopped)};
    QVERIFY(page_->click("status-more"));
    QTRY_VERIFY(page_->visibleItem("status-stop"));
    QVERIFY(page_->click("status-stop"));
    QTRY_VERIFY(page_->visibleItem("stop-dialog-confirm"));
    QVERIFY(page_->click("stop-dialog-confirm"));
    // Exactly one run: neither the menu entry nor the confirmation may start a second stop.
    QCOMPARE(cli_->runsOf("stop").size(), std::size_t(1));
    QTRY_COMPARE(page_->textOf("status-title"), QStringLiteral("The exam server is not running"));
    QVERIFY(page_->visibleItem("status-start"));
}

// The switch follows the status read from the host, not the click. The test holds the command and
// the status read pending in turn, and the value may change only after the second.
void TestPanelView::switchShowsOnlyTheStatusValue() {
    showWith(running);
    // The same item is kept through the whole test, so its value is watched on one object while
    // the status changes under it.
    QQuickItem* toggle = page_->visibleItem("autostart-switch");
    QVERIFY(!toggle->property("checked").toBool());
    QVERIFY(page_->click("autostart-switch"));
    auto enable = cli_->runsOf("enable").at(0);
    QVERIFY(!toggle->property("checked").toBool());  // not until the status says so
    QVERIFY(!toggle->isEnabled());
    // The command has succeeded here, but the switch still shows off: success alone does not prove
    // the new setting.
    enable->reply.complete(ScriptedHostCli::result(0));
    QVERIFY(!toggle->property("checked").toBool());
    // Same status with only the autostart value turned, so nothing else can explain the change of
    // the switch.
    QString on = QString::fromUtf8(running).replace("\"autostart\": false", "\"autostart\": true");
    cli_->runsOf("status").back()->reply.complete(ScriptedHostCli::result(0, on));
    QVERIFY(toggle->property("checked").toBool());
    QVERIFY(toggle->isEnabled());

    // The switch is now on, so the same click has to run the opposite command.
    QVERIFY(page_->click("autostart-switch"));
    QCOMPARE(cli_->runsOf("disable").size(), std::size_t(1));
}

// A command can outlive the panel that started it. Its late failure must neither raise a toast nor
// start the checks, since the panel that would report it has been replaced.
void TestPanelView::commandEndingAfterThePanelLeftShowsNothing() {
    showWith(running);
    QVERIFY(page_->click("status-restart"));
    auto restart = cli_->runsOf("restart").at(0);
    // From here each status read fails, while the restart stays pending.
    cli_->alwaysFor["status"] = ScriptedHostCli::result(2);
    page_->clock().advance(5s);  // a failed refresh: the panel stays, still restarting
    QCOMPARE(page_->textOf("status-title"), QString::fromUtf8("Restarting the exam server…"));
    QVERIFY(page_->visibleItem("status-read-failed"));
    // The first failed read came at 5 s, so at 35 s the failures have lasted the full 30 s.
    page_->clock().advance(30s);  // failing for 30 s: the error card replaces the panel
    QVERIFY(page_->visibleItem("host-failed"));
    // Counted after the panel has left, so only runs caused by the late reply would show.
    const auto doctorRuns = cli_->runsOf("doctor").size();

    restart->reply.complete(ScriptedHostCli::result(1));
    QVERIFY(toasts().isEmpty());
    QCOMPARE(cli_->runsOf("doctor").size(), doctorRuns);
}

// A row names the items to press in order and the command that the last press must start, followed
// by the three texts expected while it runs.
void TestPanelView::commandSaysWhatItDoesAndWhenItTakesLong_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("usual");
    QTest::addColumn<QString>("takingLong");
    const QString usual = QStringLiteral("This usually takes a few seconds.");
    const QString longer = QStringLiteral(
        "This is taking longer than usual. Closing this window does not stop the server.");
    QTest::newRow("restart") << "en" << running << QStringList{"status-restart"} << "restart"
                             << QString::fromUtf8("Restarting the exam server…") << usual << longer;
    QTest::newRow("start") << "en" << stopped << QStringList{"status-start"} << "start"
                           << QString::fromUtf8("Starting the exam server…") << usual << longer;
    // Stopping takes three presses: the menu, its entry and the dialog's confirmation.
    QTest::newRow("stop") << "en" << running
                          << QStringList{"status-more", "status-stop", "stop-dialog-confirm"}
                          << "stop" << QString::fromUtf8("Stopping the exam server…") << usual
                          << longer;
    QTest::newRow("start at boot on")
        << "en" << running << QStringList{"autostart-switch"} << "enable"
        << QString::fromUtf8("Turning on start at boot…") << usual << longer;
    // Starts from a status with autostart on; otherwise the same press would run enable instead of
    // disable.
    QTest::newRow("start at boot off, vi")
        << "vi" << QString(running).replace("\"autostart\": false", "\"autostart\": true")
        << QStringList{"autostart-switch"} << "disable"
        << QString::fromUtf8("Đang tắt tự chạy khi bật máy…")
        << QString::fromUtf8("Việc này thường chỉ mất vài giây.")
        << QString::fromUtf8(
               "Việc này đang lâu hơn bình thường. Đóng cửa sổ này không làm dừng máy chủ.");
    QTest::newRow("restart, vi") << "vi" << running << QStringList{"status-restart"} << "restart"
                                 << QString::fromUtf8("Đang khởi động lại máy chủ thi…")
                                 << QString::fromUtf8("Việc này thường chỉ mất vài giây.")
                                 << QString::fromUtf8(
                                        "Việc này đang lâu hơn bình thường. Đóng cửa sổ này "
                                        "không làm dừng máy chủ.");
}

// While a command runs, the card says what it does with the progress indicator in place of the
// icon, whatever the status read meanwhile (a restart passes through "not running"); after 60 s
// that it takes longer than usual, and that closing the window stops nothing.
void TestPanelView::commandSaysWhatItDoesAndWhenItTakesLong() {
    QFETCH(QString, language);
    QFETCH(QString, status);
    QFETCH(QStringList, presses);
    QFETCH(QString, command);
    QFETCH(QString, title);
    QFETCH(QString, usual);
    QFETCH(QString, takingLong);
    // Set before the page is shown, so its first texts are already in the language of the row.
    page_->container().notifier(proctyl::hostLocaleProvider)->set(language);
    showWith(status);
    QTRY_VERIFY(page_->visibleItem(presses.first()));
    // Each item may appear only after the press before it has opened a menu or dialog, hence the
    // wait inside the loop.
    for (const QString& press : presses) {
        QTRY_VERIFY(page_->visibleItem(press));
        QVERIFY(page_->click(press));
    }
    QCOMPARE(cli_->runsOf(command).size(), std::size_t(1));
    QCOMPARE(page_->textOf("status-title"), title);
    QCOMPARE(page_->textOf("status-advice"), usual);
    QVERIFY(page_->visibleItem("status-working"));
    QVERIFY(!page_->visibleItem("status-icon"));
    QVERIFY(!page_->visibleItem("status-actions"));
    // The text for announcing joins title and advice with ". ", so the English restart row expects
    // "Restarting the exam server…. This usually takes a few seconds."
    QCOMPARE(page_->visibleItem("status-announcement")->property("text").toString(),
             title + ". " + usual);

    // The reads made during the next minute say "stopped"; title and advice must not follow them
    // while the command is pending.
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, stopped);
    // Pins the limit to the millisecond: at 59,999 ms the usual advice still stands, and 1 ms
    // later, at 60,000 ms, it has changed.
    page_->clock().advance(59999ms);
    QCOMPARE(page_->textOf("status-title"), title);
    QCOMPARE(page_->textOf("status-advice"), usual);
    page_->clock().advance(1ms);
    QCOMPARE(page_->textOf("status-advice"), takingLong);

    cli_->runsOf(command).at(0)->reply.complete(ScriptedHostCli::result(0));
    cli_->runsOf("status").back()->reply.complete(ScriptedHostCli::result(0, running));
    QVERIFY(!page_->visibleItem("status-working"));
    QVERIFY(page_->visibleItem("status-icon"));
    // Checks that the command's title is gone, not which state took its place.
    QVERIFY(page_->textOf("status-title") != title);
}

// Reads the row folded, then unfolds it with a click. The colour and the icon names are compared
// too, since they carry the level of a check beside its words.
void TestPanelView::checksSummaryAndUnfoldedList() {
    showWith(running);
    QCOMPARE(page_->textOf("machine-checks-summary"), QStringLiteral("1 warning"));
    QCOMPARE(page_->visibleItem("machine-checks-summary")->property("color").value<QColor>(),
             QColor("#B45309"));
    // The list starts folded, so the rows found after the click were brought by it.
    QVERIFY(!page_->visibleItem("check-row"));
    QVERIFY(page_->click("machine-checks-row"));
    QTRY_VERIFY(page_->visibleItem("check-row"));
    // Both rows use the same object names: the title expected is that of the first row, the fix
    // that of the second, which alone has one.
    QCOMPARE(page_->textOf("check-title"), QStringLiteral("Port 8080 is free"));
    QCOMPARE(page_->visibleItem("check-icon")->property("name").toString(),
             QStringLiteral("check_circle_outline"));
    QCOMPARE(page_->textOf("check-fix"), QStringLiteral("Turn sleep off while exams run."));
    QCOMPARE(page_->visibleItem("machine-checks-chevron")->property("name").toString(),
             QStringLiteral("expand_less"));
}

// The unfolded state must outlast a new status and a change of language, both of which make the
// page build its contents again.
void TestPanelView::unfoldedChecksSurviveRebuildsAndKeepResultsWhileLoading() {
    showWith(running);
    QVERIFY(page_->click("machine-checks-row"));
    // Needed before the clock moves: the single scripted status was used to show the page, and the
    // poll after 5 s would otherwise hang.
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, running);
    page_->clock().advance(5s);  // a new status
    page_->container().notifier(proctyl::hostLocaleProvider)->set("vi");
    QTRY_VERIFY(page_->visibleItem("check-row"));

    // A command re-runs the checks; the old results stay listed under "Checking…".
    cli_->alwaysFor.erase("doctor");
    QVERIFY(page_->click("status-restart"));
    // The status read after the command is answered by the standing entry, so this one reply
    // carries the panel on to the new checks, which stay pending.
    cli_->runsOf("restart").at(0)->reply.complete(ScriptedHostCli::result(0));
    QCOMPARE(page_->textOf("machine-checks-summary"), QString::fromUtf8("Đang kiểm tra…"));
    QVERIFY(page_->visibleItem("check-row"));
    // An empty list is a valid result: the summary says the machine is ready, and the old rows,
    // kept until now, go away.
    cli_->runsOf("doctor").back()->reply.complete(ScriptedHostCli::result(0, R"({"checks": []})"));
    QCOMPARE(page_->textOf("machine-checks-summary"), QString::fromUtf8("Đủ điều kiện"));
    QVERIFY(!page_->visibleItem("check-row"));
}

// After a failed run the summary says so through every automatic retry, however long a retry
// takes, until a run succeeds; only a run asked for anew shows "Checking…" again.
void TestPanelView::checksSummaryHoldsTheFailureThroughRetries() {
    // Without the standing answer, runs after the one scripted failure stay pending, so the
    // summary can be read during a retry as well as after it.
    cli_->alwaysFor.erase("doctor");
    cli_->scriptedFor["doctor"] = {ScriptedHostCli::result(1, "doctor: cannot read the firewall")};
    // The clock moves 28 s in this test, past several status polls; they have to succeed for the
    // panel to stay.
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, running);
    showWith(running);
    QCOMPARE(page_->textOf("machine-checks-summary"), QStringLiteral("Could not check"));
    for (int retry = 1; retry <= 3; ++retry) {
        page_->clock().advance(7s);  // the retry starts, and its run takes long
        // One first run plus the retries so far: 2 runs at the first pass, 4 at the third. The
        // count proves that a retry is really under way when the summary is read.
        QCOMPARE(cli_->runsOf("doctor").size(), std::size_t(retry + 1));
        QCOMPARE(page_->textOf("machine-checks-summary"), QStringLiteral("Could not check"));
        cli_->runsOf("doctor").back()->reply.complete(ScriptedHostCli::result(1, "still not"));
        QCOMPARE(page_->textOf("machine-checks-summary"), QStringLiteral("Could not check"));
    }
    // The fourth retry succeeds, and the summary moves straight from the failure to the result.
    page_->clock().advance(7s);
    cli_->runsOf("doctor").back()->reply.complete(ScriptedHostCli::result(0, checks));
    QCOMPARE(page_->textOf("machine-checks-summary"), QStringLiteral("1 warning"));

    // A change of language asks for the checks anew. The run is left pending, so "Checking…" stays
    // to be read, this time in Vietnamese.
    page_->container().notifier(proctyl::hostLocaleProvider)->set("vi");
    QCOMPARE(page_->textOf("machine-checks-summary"), QString::fromUtf8("Đang kiểm tra…"));
}

// A check tells whether the server answers: when the server's state changes by itself the checks
// run again; the same state again, a failed read, or the steps of a command of the panel (whose
// end runs them once) do not.
void TestPanelView::checksRunAgainWhenTheServersStateChanges() {
    showWith(running);
    const auto runs = [this] { return cli_->runsOf("doctor").size(); };
    // Showing the page has already run the checks; the counts below build on that number.
    const std::size_t first = runs();
    const QString notResponding =
        QString::fromUtf8(running).replace("\"responding\": true", "\"responding\": false");
    // An empty status stands for a failed read; newRuns is how many runs that one read may add.
    struct Read {
        QString status;
        std::size_t newRuns;
    };
    // The order matters, as each read is judged against the last successful one. After the failed
    // read the known state is still "stopped", so "not responding" counts as a change. Over the
    // six reads the total grows by 0, 1, 1, 1, 2 and 3.
    const Read reads[] = {
        {QString::fromUtf8(running), 0},
        {QString::fromUtf8(stopped), 1},
        {QString::fromUtf8(stopped), 0},
        {QString(), 0},  // a failed read
        {notResponding, 1},
        {QString::fromUtf8(running), 1},
    };
    std::size_t expected = first;
    for (const Read& read : reads) {
        cli_->alwaysFor["status"] = read.status.isEmpty() ? ScriptedHostCli::result(3)
                                                          : ScriptedHostCli::result(0, read.status);
        // Five seconds bring one status poll, so each entry of the table is read once.
        page_->clock().advance(5s);
        expected += read.newRuns;
        QCOMPARE(runs(), expected);
    }

    // A restart passes through "not running": its end runs the checks once, nothing more.
    QVERIFY(page_->click("status-restart"));
    // The poll sees a stopped server while the restart is pending: the same change added a run in
    // the table, but must add none here.
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, stopped);
    page_->clock().advance(5s);
    QCOMPARE(runs(), expected);
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, running);
    cli_->runsOf("restart").at(0)->reply.complete(ScriptedHostCli::result(0));
    QCOMPARE(runs(), expected + 1);
    // One more poll with the same state: the checks run at the command's end are not repeated when
    // the status is next read.
    page_->clock().advance(5s);
    QCOMPARE(runs(), expected + 1);
}

// Covers the button after a successful run and after a failed one, the latter in both languages.
void TestPanelView::checkAgainRunsTheChecks_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("failing");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("button");
    QTest::newRow("ready") << "en" << false << "1 warning"
                           << "Check again";
    QTest::newRow("could not check") << "en" << true << "Could not check"
                                     << "Check again";
    QTest::newRow("could not check, vi") << "vi" << true << QString::fromUtf8("Chưa kiểm tra được")
                                         << QString::fromUtf8("Kiểm tra lại");
}

// The row offers to run the checks now, whatever they said; while they run it waits for them, and
// a press on it does not fold the row.
void TestPanelView::checkAgainRunsTheChecks() {
    QFETCH(QString, language);
    QFETCH(bool, failing);
    QFETCH(QString, summary);
    QFETCH(QString, button);
    page_->container().notifier(proctyl::hostLocaleProvider)->set(language);
    // Replaced before the page is shown, so that its very first run of the checks fails.
    if (failing) {
        cli_->alwaysFor["doctor"] = ScriptedHostCli::result(1, "doctor: cannot read the firewall");
    }
    showWith(running);
    QTRY_COMPARE(page_->textOf("machine-checks-summary"), summary);
    QCOMPARE(page_->textOf("machine-checks-again"), button);
    QVERIFY(page_->visibleItem("machine-checks-again")->isEnabled());
    const std::size_t before = cli_->runsOf("doctor").size();

    // Takes the standing answer away, whichever it was, so the run asked for by the click stays
    // pending and the disabled button can be seen.
    cli_->alwaysFor.erase("doctor");
    QVERIFY(page_->click("machine-checks-again"));
    QCOMPARE(cli_->runsOf("doctor").size(), before + 1);
    QVERIFY(!page_->visibleItem("machine-checks-again")->isEnabled());
    QVERIFY(!page_->visibleItem("check-row"));  // still folded
    // A good result ends both cases, so the failing rows also show the summary recovering.
    cli_->runsOf("doctor").back()->reply.complete(ScriptedHostCli::result(0, checks));
    QCOMPARE(page_->textOf("machine-checks-summary"),
             language == u"vi" ? QString::fromUtf8("1 cảnh báo") : QStringLiteral("1 warning"));
    QVERIFY(page_->visibleItem("machine-checks-again")->isEnabled());
}

void TestPanelView::actionsFollowTheLanguage() {
    showWith(running);
    QCOMPARE(page_->textOf("status-restart"), QStringLiteral("Restart exam server"));
    QCOMPARE(page_->visibleItem("status-more")->property("text").toString(),
             QStringLiteral("More actions"));
    // The page stays up and its texts are compared right after the change, so they must follow the
    // language without a new status or a wait.
    page_->container().notifier(proctyl::hostLocaleProvider)->set("vi");
    QCOMPARE(page_->textOf("status-title"), QString::fromUtf8("Máy chủ thi đang chạy"));
    QCOMPARE(page_->textOf("status-advice"),
             QString::fromUtf8("Đóng cửa sổ này thì máy chủ vẫn chạy."));
    QCOMPARE(page_->textOf("status-restart"), QString::fromUtf8("Khởi động lại máy chủ thi"));
    QCOMPARE(page_->visibleItem("status-more")->property("text").toString(),
             QString::fromUtf8("Thao tác khác"));
}

// The automatic update prompt does not open over an open menu (Escape would then close the prompt
// and leave the menu): it waits until the menu has closed, as for a dialog.
void TestPanelView::updatePromptWaitsForAnOpenMenu() {
    // A standing status is needed because the clock moves on to another poll near the end.
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, running);
    showWith(running);
    // Qt Quick gives items active focus only in an active window, and the Escape below depends on
    // it.
    page_->view().requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&page_->view()));
    QVERIFY(page_->click("status-more"));
    QTRY_VERIFY(page_->visibleItem("status-stop"));

    // The new answer is in place before the provider is invalidated, because the refresh asks the
    // command line again.
    cli_->alwaysFor["update"] =
        ScriptedHostCli::result(0, R"({"current": "1.4.2", "latest": "1.5.0", "available": true})");
    page_->container().invalidate(proctyl::hostUpdateProvider);
    // A real wait, not a QTRY check: that would succeed at once, before the prompt had a chance to
    // open.
    QTest::qWait(100);  // the prompt is asked for after the frame
    QVERIFY(!page_->visibleItem("update-dialog-confirm"));
    QVERIFY(page_->visibleItem("status-stop"));

    // Escape must close the menu. A prompt opened above it would have taken the key instead.
    QTest::keyClick(&page_->view(), Qt::Key_Escape);
    QTRY_VERIFY(!page_->visibleItem("status-stop"));
    page_->clock().advance(5s);  // the next status: the section is built again, the page on top
    QTRY_VERIFY(page_->visibleItem("update-dialog-confirm"));
}

// Back from the stop dialog, the focus is on "More actions" again and its tooltip shows; when the
// page scrolls, the tooltip goes instead of staying where the button was.
void TestPanelView::tooltipGoesWhenThePageScrolls() {
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, running);
    showWith(running);
    // Makes the window too low for its content; without room to scroll, the position set below
    // would mean little.
    page_->view().resize(760, 500);  // the page scrolls
    // The tooltip depends on the button getting its focus back from the dialog, which needs an
    // active window.
    page_->view().requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&page_->view()));
    QVERIFY(page_->click("status-more"));
    QTRY_VERIFY(page_->visibleItem("status-stop"));
    QVERIFY(page_->click("status-stop"));
    QTRY_VERIFY(page_->visibleItem("stop-dialog-keep"));
    QVERIFY(page_->click("stop-dialog-keep"));
    QTRY_VERIFY(!page_->visibleItem("stop-dialog-keep"));
    // Looked up below the button itself and kept as a pointer, so its visibility can be read
    // before and after the scroll.
    QObject* tooltip =
        page_->visibleItem("status-more")->findChild<QObject*>("status-more-tooltip");
    QVERIFY(tooltip);
    QTRY_VERIFY(tooltip->property("visible").toBool());

    // The content item of the scroll view is the Flickable that does the moving.
    auto* flickable =
        page_->visibleItem("host-scroll")->property("contentItem").value<QQuickItem*>();
    QVERIFY(flickable);
    // Moves the page directly, without mouse or wheel, so no pointer event can be what hides the
    // tooltip.
    flickable->setProperty("contentY", 120);
    QTRY_VERIFY(!tooltip->property("visible").toBool());
}

// Each address stands level with its copy button, also a row whose text the panel laid out first
// at another width (Vietnamese letters in a long host name, on a fresh start).
void TestPanelView::addressTextIsLevelWithItsCopyButton() {
    // Two addresses: a long name with Vietnamese letters, the hard case, and a plain numeric one
    // for comparison.
    const char* status =
        R"({"installed": true, "running": true, "responding": true, "rootExists": true,
        "urls": ["http://máy-chủ-thi.trường-thpt-nguyễn-huệ.edu.vn:8080/", "http://192.168.1.20:8080/"]})";
    page_->container().notifier(proctyl::hostLocaleProvider)->set("vi");
    showWith(QString::fromUtf8(status));
    // Texts and buttons are collected separately and paired by index, so both lists must hold two
    // items in the same row order.
    const auto texts =
        testing_support::findAllShown(page_->view().contentItem(), "address-row-text");
    const auto buttons =
        testing_support::findAllShown(page_->view().contentItem(), "address-row-copy");
    QCOMPARE(texts.size(), 2);
    QCOMPARE(buttons.size(), 2);
    for (int row = 0; row < 2; ++row) {
        QQuickItem* text = texts.at(row);
        QRectF line;
        // Asks the text item for the rectangle at character 0, so the centre measured is that of
        // the first line of text, not of the whole item, whose height could hide a shift.
        QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, line),
                                  Q_ARG(int, 0));
        // The rectangle is in the text item's own coordinates; it is mapped to the scene to be
        // comparable with the button.
        const qreal lineCentre = text->mapToScene(line.center()).y();
        const qreal buttonCentre = testing_support::sceneRect(buttons.at(row)).center().y();
        // Allows a difference of up to 1 for rounding: 200.5 against 201 passes, 200.5 against 202
        // does not. The message names the row and both positions.
        QVERIFY2(std::abs(lineCentre - buttonCentre) <= 1,
                 qPrintable(QStringLiteral("row %1: text at %2, button at %3")
                                .arg(row)
                                .arg(lineCentre)
                                .arg(buttonCentre)));
    }
}

// Supplies main(): it creates the application object and runs the private slots of the class as
// tests.
QTEST_MAIN(TestPanelView)
