/*
 * Follows one update run from the confirmed prompt to its outcome, with scripted command answers,
 * a scripted progress file and time moved by advance(). While the command runs, a timer reads the
 * progress file every 2 s for the progress line. When the command succeeds, a poll reads the file
 * until it names an end; a failed command ends the run without it. The end shows a notice or a
 * toast and reads the status and the check again. The tests tell these reads apart by their times,
 * so many of them end the command at a moment when neither the timer nor the 5 s status refresh is
 * due.
 */
#include "tst_update_run.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QTest>
#include <algorithm>

#include "app/host_cli/cli_errors.h"
#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/panel_commands.h"
#include "app/update/update_run.h"
#include "app/update/update_section_state.h"
#include "theme/tone.h"
#include "update_page.h"

using namespace std::chrono_literals;
using update_testing::offering;
using update_testing::ProgressLine;
using update_testing::runningStatus;
using update_testing::UpdatePage;

namespace {

const QString upToDate150 =
    QStringLiteral("{\"current\": \"1.5.0\", \"latest\": \"1.5.0\", \"available\": false}");
const QString upToDate142 =
    QStringLiteral("{\"current\": \"1.4.2\", \"latest\": \"1.4.2\", \"available\": false}");
// The toasts are recorded with their tone as an int, so the expected tone is converted once here.
const int danger = int(talvir::ui::TalvirTone::Danger);

const QString updating = QString::fromUtf8("Updating…");
const QString installedNotice =
    QStringLiteral("Version 1.5.0 is installed. Reopen the app to use the new interface.");
const QString rolledBack = QStringLiteral(
    "The new version failed, so the server returned to the old version. Data is intact.");
const QString endFailed =
    QStringLiteral("The update did not run; the server stays on the old version. Try again later.");
const QString didNotRun = QStringLiteral(
    "The update did not run. If you just pressed Cancel at the password prompt, try again; the "
    "server stays on the old version.");
const QString outcomeUnknown = QStringLiteral(
    "It is not known whether the update worked: what the update tool reported could not be read. "
    "Check the version shown here; if it is still the old one, open the log folder and send it to "
    "support.");

// Shows the page offering 1.5.0 and answers its prompt with "Update now".
bool startUpdate(UpdatePage& page) {
    // Answers for the update command must be queued before this call, because a queued answer can
    // finish the whole run within the click. With none queued, the run stays pending until the
    // test completes its reply. The check answer is overwritten here, so a test that needs another
    // one for the end must set it after this call.
    page.tool().checkJson = offering("1.5.0");
    if (!page.show() || !page.promptOpen())
        return false;
    return page.click("update-dialog-confirm") && !page.tool().updateRuns().empty();
}

// Counts by start time, so the read made at the end of a run can be told from the refreshes on
// multiples of 5 s. At 9000, for example, no refresh is due.
std::size_t statusRunsAt(UpdatePage& page, long long ms) {
    std::size_t count = 0;
    for (const auto& run : page.tool().runsWith({"status", "--json"}))
        count += run->startedAtMs == ms;
    return count;
}

std::size_t checkRunsAt(UpdatePage& page, long long ms) {
    std::size_t count = 0;
    for (const auto& run : page.tool().runsWith({"update", "--check", "--json"}))
        count += run->startedAtMs == ms;
    return count;
}

// Every command other than the status and the update check.
QList<QStringList> otherCommands(UpdatePage& page) {
    // Kept in the order the commands were started, so a test can compare the whole list and catch
    // an extra command as well as a missing one.
    QList<QStringList> commands;
    for (const auto& run : page.tool().runs) {
        if (run->arguments.first() == u"status" || run->arguments.contains("--check"))
            continue;
        commands << run->arguments;
    }
    return commands;
}

// The section after a run that failed: the offer again, no notice; status and check read again
// when the run ended.
void verifyFailedEnd(UpdatePage& page, long long endedAtMs) {
    // A QVERIFY that fails here leaves this helper, not the test that called it. The caller must
    // pick an end time that no refresh shares and must not have rechecked: the expected two checks
    // are the one at show() and the one at the end.
    QVERIFY(page.state());
    QVERIFY(!page.state()->updating());
    QVERIFY(!page.state()->installedVersion().isValid());
    QVERIFY(!page.find("update-progress"));
    QCOMPARE(page.text("update-available"), QStringLiteral("New version 1.5.0 is available."));
    QCOMPARE(statusRunsAt(page, endedAtMs), std::size_t(1));
    QCOMPARE(checkRunsAt(page, endedAtMs), std::size_t(1));
    QCOMPARE(page.tool().checkRuns(), std::size_t(2));
}

}  // namespace

void TestUpdateRun::stepsInTurnThenTheInstalledNotice() {
    UpdatePage page;
    QVERIFY(startUpdate(page));
    // Made after the run has started, so the first text it records is the plain "Updating…".
    ProgressLine line(page.state());
    QCOMPARE(page.text("update-progress"), updating);
    QQuickItem* indicator = page.find("update-progress-indicator");
    QVERIFY(indicator);
    QCOMPARE(indicator->width(), 18.0);
    QCOMPARE(indicator->property("strokeWidth").toReal(), 2.0);

    // The step is written before time moves, so the tick at the end of each 2 s finds it:
    // downloading at 2000, stopping at 4000, installing at 6000 and verifying at 8000.
    for (const char* step : {"downloading", "stopping", "installing", "verifying"}) {
        page.tool().setProgress(step);
        page.advance(2s);
    }
    // Moves the end to 9 s, between the ticks at 8 s and 10 s, so a read at 9000 can only be the
    // poll's.
    page.advance(1s);
    QCOMPARE(page.tool().fileReadsMs, (std::vector<long long>{2000, 4000, 6000, 8000}));

    page.tool().setProgress("done");
    // Status and check must already tell of 1.5.0 when the reply completes, because the end of the
    // run reads both at once.
    QJsonObject updated = runningStatus();
    updated["version"] = "1.5.0";
    page.setStatus(updated);
    page.tool().checkJson = upToDate150;
    page.tool().updateRuns()[0]->reply.complete({0, {}, {}});
    page.settle();

    QCOMPARE(line.shown, (QStringList{updating, QString::fromUtf8("Downloading the new version…"),
                                      QString::fromUtf8("Stopping the server and backing up data…"),
                                      QString::fromUtf8("Installing…"),
                                      QString::fromUtf8("Checking the server after installing…")}));
    QCOMPARE(page.text("update-installed"), installedNotice);
    QCOMPARE(page.text("update-reopen"), QStringLiteral("Reopen app"));
    QVERIFY(!page.find("update-progress"));
    QVERIFY(page.toasts.isEmpty());
    // The refreshes fall on 5000 and 10000, so this one read belongs to the end of the run.
    QCOMPARE(statusRunsAt(page, 9000), std::size_t(1));
    QCOMPARE(checkRunsAt(page, 9000), std::size_t(1));
    QCOMPARE(page.text("update-version"), QStringLiteral("Version 1.5.0 (317)"));
    // One poll read right after the command, and the progress file of the server's log folder.
    QCOMPARE(page.tool().fileReadsMs.back(), 9000);
    // Five reads: four ticks of the timer and one of the poll, all from the same folder.
    QCOMPARE(page.tool().fileReadDirs, QStringList(5, "/srv/exam/logs"));
    QCOMPARE(otherCommands(page), (QList<QStringList>{{"update"}}));

    page.advance(10s);  // the progress timer has gone with the run
    QCOMPARE(page.tool().fileReadsMs.size(), std::size_t(5));

    // The tool's relaunch throws instead of replacing the process, so the call can be checked and
    // the test goes on.
    QVERIFY_THROWS_EXCEPTION(update_testing::Relaunched,
                             QMetaObject::invokeMethod(page.state(), "reopenApp"));
    QCOMPARE(page.tool().relaunches, 1);
}

void TestUpdateRun::elevatedRunAfter77() {
    UpdatePage page;
    // Answers the first run alone. The elevated run that follows finds no queued answer and stays
    // pending, so its progress can be watched.
    page.tool().updateAnswers.push_back(proctyl::CliResult{77, {}, {}});
    QVERIFY(startUpdate(page));
    const auto runs = page.tool().updateRuns();
    // Exit code 77 leads to a second run of the same command, this time elevated, and the section
    // shows one unbroken update.
    QCOMPARE(runs.size(), std::size_t(2));
    QVERIFY(!runs[0]->elevated);
    QVERIFY(runs[1]->elevated);
    QCOMPARE(page.text("update-progress"), updating);

    page.tool().setProgress("installing");
    page.advance(2s);
    QCOMPARE(page.text("update-progress"), QString::fromUtf8("Installing…"));
    page.tool().setProgress("done");
    runs[1]->reply.complete({0, {}, {}});
    page.settle();
    QCOMPARE(page.text("update-installed"), installedNotice);
    QVERIFY(page.toasts.isEmpty());
    // One read each, though two commands ran: the first run's 77 is not an end.
    QCOMPARE(statusRunsAt(page, 2000), std::size_t(1));
    QCOMPARE(checkRunsAt(page, 2000), std::size_t(1));
}

void TestUpdateRun::failedCommandEndsWithoutAPoll_data() {
    QTest::addColumn<QString>("language");
    // Each answer: an exit code with its standard error after ":", or a tool that cannot start, or
    // one whose output is not UTF-8.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("toast");
    const QString examOpen =
        QStringLiteral("An exam is open. Updates can only run when no exam is open.");
    const QString didNotStart = QStringLiteral(
        "The update did not run: the server's update tool could not be started. The server stays "
        "on "
        "the old version. If this keeps happening, run the installer again.");
    QTest::newRow("exam open") << "en" << QStringList{"75:"} << examOpen;
    QTest::newRow("exam open, vi")
        << "vi" << QStringList{"75:"}
        << QString::fromUtf8("Đang có ca thi mở. Chỉ cập nhật được khi không còn ca thi nào.");
    // Exit code 1 is shared by several rows; it is the standard error that decides. With a text
    // saying the server returned to the old version, in English or Vietnamese, the rollback toast
    // shows; with other text, the "did not run" one.
    QTest::newRow("returned to the old version")
        << "en" << QStringList{"1:Returned to version 1.4.2."} << rolledBack;
    QTest::newRow("quay về") << "en" << QStringList{QString::fromUtf8("1:Đã quay về bản 1.4.2.")}
                             << rolledBack;
    QTest::newRow("plain failure")
        << "en" << QStringList{"1:update: the download failed"} << didNotRun;
    // Two answers stand for two runs: 77 from the plain run, then the failure of the elevated one,
    // whose outcome is the one shown.
    QTest::newRow("password prompt refused")
        << "en" << QStringList{"77:", "1:The operation was canceled by the user."} << didNotRun;
    QTest::newRow("the tool cannot start") << "en" << QStringList{"cannot start"} << didNotStart;
    QTest::newRow("the tool cannot start, vi")
        << "vi" << QStringList{"cannot start"}
        << QString::fromUtf8(
               "Chưa cập nhật được: không chạy được công cụ cập nhật của máy chủ. Máy chủ vẫn "
               "giữ nguyên bản cũ. Nếu lỗi này lặp lại, hãy chạy lại bộ cài.");
    // PowerShell missing: it is not the update tool that could not start.
    QTest::newRow("PowerShell cannot start")
        << "en" << QStringList{"77:", "cannot start"}
        << QStringLiteral(
               "The update did not run: Windows PowerShell, which asks for "
               "administrator rights, could not be started. The server stays on the "
               "old version.");
    QTest::newRow("PowerShell cannot start, vi")
        << "vi" << QStringList{"77:", "cannot start"}
        << QString::fromUtf8(
               "Chưa cập nhật được: không chạy được Windows PowerShell để xin quyền "
               "quản trị. Máy chủ vẫn giữ nguyên bản cũ.");
    // The command did run, but its result cannot be read, so the toast must not claim that the old
    // version stayed.
    QTest::newRow("output that is not UTF-8") << "en" << QStringList{"not UTF-8"} << outcomeUnknown;
}

void TestUpdateRun::failedCommandEndsWithoutAPoll() {
    QFETCH(QString, language);
    QFETCH(QStringList, answers);
    QFETCH(QString, toast);
    UpdatePage page(language);
    // Queued in the order of the runs. An answer is cut at its first colon, and the rest keeps its
    // own colons: "1:update: the download failed" gives code 1 and "update: the download failed".
    // "75:" gives code 75 and an empty text.
    for (const QString& answer : answers) {
        if (answer == u"cannot start")
            page.tool().updateAnswers.push_back(
                std::make_exception_ptr(proctyl::CliStartError("no such file")));
        else if (answer == u"not UTF-8")
            page.tool().updateAnswers.push_back(
                std::make_exception_ptr(proctyl::CliOutputEncodingError("bytes")));
        else
            page.tool().updateAnswers.push_back(
                proctyl::CliResult{answer.section(':', 0, 0).toInt(), {}, answer.section(':', 1)});
    }
    page.tool().setProgress("done");  // left by an earlier update: must not be taken for this one's
    page.tool().checkJson = offering("1.5.0");
    QVERIFY(page.show());
    page.advance(1s);  // apart from the first status read
    QVERIFY(page.click("update-dialog-confirm"));

    QCOMPARE(page.toasts, (QList<QPair<QString, int>>{{toast, danger}}));
    // The file says "done", so a poll here would have turned the failure into an installed notice.
    QVERIFY(page.tool().fileReadsMs.empty());
    QCOMPARE(page.tool().updateRuns().size(), std::size_t(answers.size()));
    // Equal to the number of answers, so no command besides the update runs was started.
    QCOMPARE(otherCommands(page).size(), answers.size());
    // The helper compares English texts, so the Vietnamese rows stop at the toast.
    if (language == u"en")
        verifyFailedEnd(page, 1000);
    QVERIFY(!page.promptOpen());  // 1.5.0 was asked about already
}

void TestUpdateRun::pollEndsAtItsFirstRead_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QJsonObject>("file");
    QTest::addColumn<bool>("notAnObject");
    QTest::addColumn<QString>("toast");
    QTest::newRow("rolledBack") << "en" << QJsonObject{{"state", "rolledBack"}} << false
                                << rolledBack;
    QTest::newRow("failed") << "en" << QJsonObject{{"state", "failed"}} << false << endFailed;
    QTest::newRow("not an object") << "en" << QJsonObject{} << true << outcomeUnknown;
    QTest::newRow("not an object, vi")
        << "vi" << QJsonObject{} << true
        << QString::fromUtf8(
               "Chưa rõ bản cập nhật đã cài được hay chưa: không đọc được báo cáo của công cụ cập "
               "nhật. Hãy xem phiên bản hiển thị ở đây; nếu vẫn là bản cũ, mở thư mục nhật ký "
               "và gửi cho bộ phận hỗ trợ.");
    // A state of the wrong type ends the poll at once as unknown. A text that is merely an
    // unfamiliar word does not: the poll goes on reading then.
    QTest::newRow("a state that is not a text")
        << "en" << QJsonObject{{"state", 3}} << false << outcomeUnknown;
    QTest::newRow("a state that is an object")
        << "en" << QJsonObject{{"state", QJsonObject{{"name", "done"}}}} << false << outcomeUnknown;
}

void TestUpdateRun::pollEndsAtItsFirstRead() {
    QFETCH(QString, language);
    QFETCH(QJsonObject, file);
    QFETCH(bool, notAnObject);
    QFETCH(QString, toast);
    UpdatePage page(language);
    QVERIFY(startUpdate(page));
    // Stays short of the first tick at 2 s, so the one read expected at 1000 is the poll's.
    page.advance(1s);
    // The file and its shape are set before the reply completes, because the poll reads at that
    // very moment.
    page.tool().progressFile = file;
    if (notAnObject)
        page.tool().fileShape = update_testing::UpdateTool::FileShape::NotAnObject;
    page.tool().updateRuns()[0]->reply.complete({0, {}, {}});
    page.settle();

    QCOMPARE(page.toasts, (QList<QPair<QString, int>>{{toast, danger}}));
    QCOMPARE(page.tool().fileReadsMs, std::vector<long long>{1000});
    if (language == u"en")
        verifyFailedEnd(page, 1000);
    QCOMPARE(otherCommands(page), (QList<QStringList>{{"update"}}));
    // Long enough for several ticks or polls, had the timer or the poll outlived the run.
    page.advance(10s);
    QCOMPARE(page.tool().fileReadsMs.size(), std::size_t(1));
}

// A status without a log folder (or with a relative one) names no progress file: a stale one in
// the working folder said "done" and a failed update showed as installed. Nothing is read for the
// progress line or the end; a status read after the command tells which version runs.
void TestUpdateRun::withoutALogFolderTheStatusDecides_data() {
    QTest::addColumn<QVariant>("logDir");       // invalid: the key is missing
    QTest::addColumn<QString>("versionAfter");  // "": the status read after the command fails
    QTest::addColumn<QString>("toast");         // "": none, the installed notice shows
    QTest::newRow("no log folder, the new version runs") << QVariant() << "1.5.0"
                                                         << "";
    QTest::newRow("no log folder, the old version runs") << QVariant() << "1.4.2" << endFailed;
    QTest::newRow("an empty log folder, the old version runs")
        << QVariant("") << "1.4.2" << endFailed;
    QTest::newRow("a relative log folder, the old version runs")
        << QVariant("logs") << "1.4.2" << endFailed;
    QTest::newRow("no log folder, the status cannot be read") << QVariant() << "" << outcomeUnknown;
}

void TestUpdateRun::withoutALogFolderTheStatusDecides() {
    QFETCH(QVariant, logDir);
    QFETCH(QString, versionAfter);
    QFETCH(QString, toast);
    UpdatePage page;
    QJsonObject status = runningStatus();
    status.remove("logDir");
    // A QVariant holding "" is valid, so that row writes an empty logDir, while an invalid one
    // leaves the key out.
    if (logDir.isValid())
        status["logDir"] = logDir.toString();
    page.setStatus(status);
    page.tool().setProgress("done");  // what a stale file would say
    QVERIFY(startUpdate(page));
    ProgressLine line(page.state());
    // Three ticks would fall in these 6 s. None may read a file, and the progress line keeps its
    // first text.
    page.advance(6s);

    if (versionAfter.isEmpty()) {
        page.tool().statusExitCode = 1;
    } else {
        status["version"] = versionAfter;
        page.setStatus(status);
    }
    // Taken just before the reply completes, so any growth comes from the end of the run and not
    // from the refresh at 5 s.
    const std::size_t statusReadsBefore = page.tool().statusRuns();
    page.tool().updateRuns()[0]->reply.complete({0, {}, {}});
    page.settle();

    QVERIFY(page.tool().fileReadsMs.empty());
    QCOMPARE(line.shown, QStringList{updating});
    // The outcome must rest on a status read after the command; the one from before would still
    // tell the old version.
    QVERIFY(page.tool().statusRuns() > statusReadsBefore);
    if (toast.isEmpty()) {
        QVERIFY(page.toasts.isEmpty());
        // The stale file said "done" in every row, yet the notice shows here alone, where the
        // status names 1.5.0.
        QCOMPARE(page.text("update-installed"), installedNotice);
    } else {
        QCOMPARE(page.toasts, (QList<QPair<QString, int>>{{toast, danger}}));
        QVERIFY(!page.find("update-installed"));
    }
}

void TestUpdateRun::pollGivesUpAfter300Reads_data() {
    QTest::addColumn<QVariant>("state");  // invalid: the file is never written
    QTest::addColumn<QStringList>("progress");
    QTest::newRow("never written") << QVariant() << QStringList{updating};
    QTest::newRow("stuck at installing")
        << QVariant("installing") << QStringList{updating, QString::fromUtf8("Installing…")};
}

void TestUpdateRun::pollGivesUpAfter300Reads() {
    QFETCH(QVariant, state);
    QFETCH(QStringList, progress);
    UpdatePage page;
    QVERIFY(startUpdate(page));
    ProgressLine line(page.state());
    if (state.isValid())
        page.tool().setProgress(state.toString());
    // The command ends between two ticks, so the poll's reads fall on odd seconds.
    page.advance(1s);
    page.tool().updateRuns()[0]->reply.complete({0, {}, {}});
    page.settle();

    // The poll reads at 1 s and then every 2 s, so read 300 falls on 1 + 299 * 2 = 599 s. One more
    // wait of 2 s passes before it gives up at 601 s; at 600 s the run must still be going.
    page.advance(599s);
    QVERIFY(page.state()->updating());
    QVERIFY(page.toasts.isEmpty());
    page.advance(1s);
    QVERIFY(!page.state()->updating());
    QCOMPARE(page.toasts, (QList<QPair<QString, int>>{{endFailed, danger}}));
    QCOMPARE(line.shown, progress);

    // The timer ticks on even seconds and the poll reads on odd ones, so the remainder separates
    // them: 3000 % 2000 is 1000, 4000 % 2000 is 0.
    std::vector<long long> pollReads;
    for (long long ms : page.tool().fileReadsMs)
        if (ms % 2000 == 1000)
            pollReads.push_back(ms);
    QCOMPARE(pollReads.size(), std::size_t(300));
    QCOMPARE(pollReads.front(), 1000);
    QCOMPARE(pollReads.back(), 599000);
    // Looks for the first two neighbours that are not 2000 ms apart; reaching the end means the
    // spacing held throughout.
    QVERIFY(std::adjacent_find(pollReads.begin(), pollReads.end(), [](long long a, long long b) {
                return b - a != 2000;
            }) == pollReads.end());
    // 601 s is no multiple of 5 s, so the helper's count of status reads holds no refresh.
    verifyFailedEnd(page, 601000);
}

void TestUpdateRun::unknownStateWordIsNotAnEnd() {
    UpdatePage page;
    QVERIFY(startUpdate(page));
    page.tool().setProgress("installing");
    page.advance(2s);
    QCOMPARE(page.text("update-progress"), QString::fromUtf8("Installing…"));
    // A word without a text of its own brings the line back to the plain "Updating…" instead of
    // leaving "Installing…" standing.
    page.tool().setProgress("unpacking");
    page.advance(1s);
    // The command ends at 3 s, which puts the poll's reads at 3, 5, 7 and 9 s.
    page.tool().updateRuns()[0]->reply.complete({0, {}, {}});
    page.advance(1s);
    QCOMPARE(page.text("update-progress"), updating);
    page.advance(4s);
    QVERIFY(page.state()->updating());
    // Written at 8 s, so the poll that has met the unknown word three times finds a known end at
    // its next read.
    page.tool().setProgress("done");
    page.advance(1s);  // the poll's read at 9 s
    QCOMPARE(page.text("update-installed"), installedNotice);
    QVERIFY(page.toasts.isEmpty());
    std::vector<long long> pollReads;
    for (long long ms : page.tool().fileReadsMs)
        if (ms % 2000 == 1000)
            pollReads.push_back(ms);
    QCOMPARE(pollReads, (std::vector<long long>{3000, 5000, 7000, 9000}));
}

void TestUpdateRun::successWithoutLatestShowsTheCheckResult() {
    UpdatePage page;
    page.tool().checkJson = QStringLiteral("{\"current\": \"1.4.2\", \"available\": true}");
    // Answer and file are both prepared in advance, because the run starts and ends within the
    // click on the confirm button.
    page.tool().updateAnswers.push_back(proctyl::CliResult{0, {}, {}});
    page.tool().setProgress("done");
    QVERIFY(page.show());
    // Without a latest version the prompt does not open by itself, so startUpdate() cannot be used
    // here.
    QVERIFY(page.click("update-start"));
    // Changed between the first check and the confirmation, so the check at the end of the run
    // finds nothing newer.
    page.tool().checkJson = upToDate142;
    QVERIFY(page.click("update-dialog-confirm"));

    QCOMPARE(page.tool().updateRuns().size(), std::size_t(1));
    QVERIFY(page.toasts.isEmpty());
    // The offer named no version, so there is none for the installed notice to show, and the
    // result of the new check stands in its place.
    QVERIFY(!page.state()->installedVersion().isValid());
    QVERIFY(!page.find("update-installed"));
    QCOMPARE(page.text("update-check-status"), QStringLiteral("You are on the latest version."));
    QCOMPARE(page.tool().checkRuns(), std::size_t(2));
}

void TestUpdateRun::installedNoticeStaysWhenAnotherVersionIsOffered() {
    UpdatePage page;
    // The run ends within startUpdate(), with the check still offering 1.5.0; the notice must win
    // over that offer as well as over 1.6.0.
    page.tool().updateAnswers.push_back(proctyl::CliResult{0, {}, {}});
    page.tool().setProgress("done");
    QVERIFY(startUpdate(page));
    page.recheck(offering("1.6.0"));
    page.advance(5s);
    page.recheck(offering("1.6.0"));
    QCOMPARE(page.text("update-installed"), installedNotice);
    QVERIFY(!page.find("update-available"));
    QVERIFY(!page.promptOpen());
}

// The run lives on its own, not in the section: failed status reads take the section away (after
// 30 s of them the error card stands), and the run goes on reading its progress; the section that
// comes back shows the run as it stands and offers nothing; the run's end shows its outcome and
// reads the status and the check again.
void TestUpdateRun::runOutlivesTheSectionAndShowsItsOutcome() {
    UpdatePage page;
    QVERIFY(startUpdate(page));
    page.tool().setProgress("installing");
    page.advance(2s);
    QCOMPARE(page.text("update-progress"), QString::fromUtf8("Installing…"));

    // One failed read keeps the section and its progress.
    page.tool().statusExitCode = 1;
    // The refresh at 5 s is the first to fail, and the 30 s count from there: the section is gone
    // at 35 s.
    page.advance(3s);
    QVERIFY(page.state());
    QCOMPARE(page.text("update-progress"), QString::fromUtf8("Installing…"));
    page.advance(30s);
    QVERIFY(!page.state());
    // The start is left out and the end counted in, so reads at a boundary are not counted twice.
    const auto readsBetween = [&](long long from, long long to) {
        return std::count_if(page.tool().fileReadsMs.begin(), page.tool().fileReadsMs.end(),
                             [&](long long ms) { return ms > from && ms <= to; });
    };
    // The even seconds from 6 to 34 make (34 - 6) / 2 + 1 = 15 reads, so no tick was lost while
    // the section went away.
    QCOMPARE(readsBetween(5000, 35000), 15);

    page.tool().setProgress("verifying");
    page.tool().statusExitCode = 0;
    // Reaches the refresh at 40 s, the first to succeed again, which brings the section back.
    page.advance(5s);
    QVERIFY(page.state());
    QVERIFY(page.state()->updating());
    QCOMPARE(page.text("update-progress"),
             QString::fromUtf8("Checking the server after installing…"));
    // The check still offers 1.5.0, but a section that finds a run going must not offer a second
    // one.
    QVERIFY(!page.find("update-start"));

    page.tool().setProgress("rolledBack");
    page.tool().updateRuns()[0]->reply.complete({0, {}, {}});
    page.settle();
    QCOMPARE(page.toasts, (QList<QPair<QString, int>>{{rolledBack, danger}}));
    QVERIFY(!page.state()->updating());
    QCOMPARE(statusRunsAt(page, 40000), std::size_t(2));  // the refresh, and the read after the run
    // The section also came back at 40 s; a single check shows that its return added none to the
    // one at the run's end.
    QCOMPARE(checkRunsAt(page, 40000), std::size_t(1));
    QCOMPARE(page.tool().updateRuns().size(), std::size_t(1));
}

// While the update runs, a second start of it (a prompt, a press that slipped through) runs
// nothing, nor does a command of the panel.
void TestUpdateRun::nothingElseStartsWhileTheRunRuns() {
    UpdatePage page;
    QVERIFY(startUpdate(page));
    auto& container = page.fixture().container();
    QVERIFY(page.find("update-progress"));
    // Called on the notifier itself, past the prompt and the button, so it is the run's own guard
    // that is tested. A future that is ready at once means the call was turned away and not
    // queued.
    auto second = container.notifier(proctyl::updateRunProvider)
                      ->run(proctyl::HostUpdateInfo{}, QStringLiteral("/srv/exam/logs"), nullptr);
    QVERIFY(second.isReady());
    // The panel's commands share one place with the update, so a restart is turned away in the
    // same manner.
    const auto restart = container.notifier(proctyl::hostStatusProvider)->control("restart");
    QVERIFY(restart.isReady());
    page.advance(2s);
    // Looked at after 2 s, so a command started with a delay would show up too.
    QCOMPARE(otherCommands(page), (QList<QStringList>{{"update"}}));

    // Ended, the place is free again.
    page.tool().updateRuns()[0]->reply.complete({1, {}, {}});
    page.settle();
    // Both must be cleared, even after a failed run: a place left taken would block later updates
    // and panel commands.
    QVERIFY(!container.read(proctyl::updateRunProvider).running);
    QVERIFY(!container.read(proctyl::panelCommandsProvider).running());
}

// The update stops and starts the server: until the run has ended, and for a while after, that is
// no stop of the server's own.
void TestUpdateRun::theRunCountsAsACommandOfThePanel() {
    UpdatePage page;
    // Reads the provider anew at each call, so the checks before and after the end see the value
    // of that moment.
    const auto commands = [&] {
        return page.fixture().container().read(proctyl::panelCommandsProvider);
    };
    QVERIFY(startUpdate(page));
    QCOMPARE(commands().current, QStringLiteral("update"));
    page.advance(3s);
    page.tool().setProgress("done");
    page.tool().updateRuns()[0]->reply.complete({0, {}, {}});
    page.settle();
    QVERIFY(!commands().running());
    // The poll finds "done" at its first read, in the same millisecond as the reply, so the
    // recorded end is the 3 s that have passed.
    QCOMPARE(commands().lastEndedMs, std::optional<qint64>(3000));
}

QTEST_MAIN(TestUpdateRun)
