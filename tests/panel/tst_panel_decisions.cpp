/*
 * Checks the panel's decisions as plain functions, without a window: which cards are shown, how
 * the status card looks, how the machine checks are summed up and how a single check is drawn.
 * Each data row gives a server status, a list of checks or a level, and the matching test passes
 * it to one function and compares the fields of the result. The helpers at the top build the
 * inputs and set only what the decision under test reads. Texts are compared in English and
 * Vietnamese, or through their catalogue keys in every language.
 */
#include "tst_panel_decisions.h"

#include <QTest>
#include <stdexcept>

#include "app/panel/check_look.h"
#include "app/panel/check_summary.h"
#include "app/panel/machine_checks_row_look.h"
#include "app/panel/panel_layout.h"
#include "app/panel/status_card_look.h"

using proctyl::HostCheck;
using proctyl::HostStatus;
using proctyl::LookColour;
using proctyl::SummaryTone;

namespace {

// Three cases, because "not reported" differs from "missing": only a reported absence brings up
// the setup card.
enum class Root { Unknown, Missing, Exists };

// The flags are independent, so a row can also describe odd combinations such as responding but
// not running. With Root::Unknown, rootExists is left as HostStatus makes it.
HostStatus status(bool installed, bool running, bool responding, Root root = Root::Unknown) {
    HostStatus s;
    s.installed = installed;
    s.running = running;
    s.responding = responding;
    if (root != Root::Unknown)
        s.rootExists = root == Root::Exists;
    return s;
}

// The colours of the card's roles, told apart.
const QColor primary("#101");
const QColor error("#202");
const QColor outline("#303");
const QColor warning("#404");
// Must stay below the four colours it reads, as objects at namespace scope in one file are built
// from top to bottom. Naming each field ties a colour to its role, so a look that picks the wrong
// role gives a different colour.
const proctyl::LookColours colours{
    .primary = primary, .error = error, .outline = outline, .warning = warning};

// Sets the level alone, since the summary is decided by levels; the other fields keep their
// defaults.
HostCheck check(const char* level) {
    HostCheck c;
    c.level = QString::fromLatin1(level);
    return c;
}

}  // namespace

// These let the types be used as test columns and be read back with QFETCH. They have to stand
// outside any namespace, hence below the anonymous one.
Q_DECLARE_METATYPE(HostStatus)
Q_DECLARE_METATYPE(LookColour)
Q_DECLARE_METATYPE(SummaryTone)

void TestPanelDecisions::stacking_data() {
    QTest::addColumn<HostStatus>("status");
    QTest::addColumn<bool>("setup");
    QTest::addColumn<bool>("address");
    QTest::addColumn<bool>("main");
    // A missing installation outweighs the other flags: running and responding are both true here
    // and still no card of the three is shown.
    QTest::newRow("not installed")
        << status(false, true, true, Root::Missing) << false << false << false;
    // The administrator is missing here too, but the setup card waits for a server that is both
    // running and responding. This row and the next one take away one of the two conditions each.
    QTest::newRow("running, not responding")
        << status(true, true, false, Root::Missing) << false << false << true;
    QTest::newRow("responding but not running")
        << status(true, false, true, Root::Missing) << false << false << true;
    // The only row with a setup card; it needs installed, running, responding and a reported
    // missing administrator together.
    QTest::newRow("answering, no administrator")
        << status(true, true, true, Root::Missing) << true << true << true;
    QTest::newRow("answering, administrator exists")
        << status(true, true, true, Root::Exists) << false << true << true;
    // The status helper is called without a root, so nothing is known about the administrator. The
    // address card appears as usual, but no setup is offered on a guess.
    QTest::newRow("answering, not reported") << status(true, true, true) << false << true << true;
    QTest::newRow("stopped") << status(true, false, false) << false << false << true;
}

void TestPanelDecisions::stacking() {
    QFETCH(HostStatus, status);
    QFETCH(bool, setup);
    QFETCH(bool, address);
    QFETCH(bool, main);
    const auto layout = proctyl::panelLayoutFor(status);
    QCOMPARE(layout.setupCard, setup);
    QCOMPARE(layout.addressCard, address);
    QCOMPARE(layout.mainCard, main);
}

void TestPanelDecisions::statusCard_data() {
    // The title and advice columns hold catalogue keys, not texts, so that one row serves every
    // language.
    QTest::addColumn<HostStatus>("status");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("advice");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QColor>("iconColor");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<bool>("start");
    // The "installed" flag is looked at first: the server is said to run and respond, yet the card
    // reports an error and offers neither action.
    QTest::newRow("not installed though running")
        << status(false, true, true) << "statusNotInstalledTitle"
        << "statusNotInstalledAdvice"
        << "error" << error << false << false;
    QTest::newRow("running") << status(true, true, true) << "statusRunningTitle"
                             << "statusRunningAdvice"
                             << "check_circle" << primary << true << false;
    // A server that runs without responding can be restarted but not started, and shows the error
    // colour despite its running flag.
    QTest::newRow("not responding") << status(true, true, false) << "statusNotRespondingTitle"
                                    << "statusNotRespondingAdvice"
                                    << "error" << error << true << false;
    // Gives the same card as "stopped" below: once running is false, responding no longer matters.
    QTest::newRow("responding but not running")
        << status(true, false, true) << "statusNotRunningTitle"
        << "statusNotRunningAdvice"
        << "pause_circle_filled" << outline << false << true;
    QTest::newRow("stopped") << status(true, false, false) << "statusNotRunningTitle"
                             << "statusNotRunningAdvice"
                             << "pause_circle_filled" << outline << false << true;
}

// The condition of the server decides the card's texts (in every language), its icon in the
// colour of its role, and its actions.
void TestPanelDecisions::statusCard() {
    QFETCH(HostStatus, status);
    QFETCH(QString, title);
    QFETCH(QString, advice);
    QFETCH(QString, icon);
    QFETCH(QColor, iconColor);
    QFETCH(bool, restart);
    QFETCH(bool, start);
    for (const proctyl::Language& language : proctyl::languages) {
        const proctyl::HostL10n l10n(language);
        // The empty braces stand for an activity with no command and no failed read, which is why
        // the card must be neither working nor carry a note at the end of this loop.
        const auto look = proctyl::statusCardLook(status, {}, l10n, colours);
        QCOMPARE(look.title, l10n.text(qPrintable(title)));
        QCOMPARE(look.advice, l10n.text(qPrintable(advice)));
        QCOMPARE(look.icon, icon);
        QCOMPARE(look.iconColor, iconColor);
        QCOMPARE(look.restartShown, restart);
        QCOMPARE(look.startShown, start);
        // The row of actions must be there exactly when it has a button in it, so no column of its
        // own is needed.
        QCOMPARE(look.actionsShown, restart || start);
        QVERIFY(!look.working);
        QCOMPARE(look.note, QString());
    }
}

void TestPanelDecisions::checkSummary_data() {
    QTest::addColumn<int>("phase");  // 0 value, 1 loading, 2 failed, 3 loading after a failure
    QTest::addColumn<QList<HostCheck>>("checks");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("vietnamese");
    QTest::addColumn<SummaryTone>("tone");
    // Despite its name the list has two checks, of which one is a warning. The loading and failed
    // rows reuse it to show that an earlier "1 warning" does not come through.
    const QList<HostCheck> one{check("ok"), check("warn")};
    QTest::newRow("no checks") << 0 << QList<HostCheck>{} << "Ready"
                               << "Đủ điều kiện" << SummaryTone::Success;
    // A level the summary does not know, here "other", counts neither as a warning nor as a
    // failure.
    QTest::newRow("only ok and info")
        << 0 << QList<HostCheck>{check("ok"), check("info"), check("other")} << "Ready"
        << "Đủ điều kiện" << SummaryTone::Success;
    QTest::newRow("one warning") << 0 << one << "1 warning"
                                 << "1 cảnh báo" << SummaryTone::Warning;
    QTest::newRow("three warnings")
        << 0 << QList<HostCheck>{check("warn"), check("warn"), check("warn")} << "3 warnings"
        << "3 cảnh báo" << SummaryTone::Warning;
    // Failures outrank warnings and are counted alone: of three checks one has failed, so the text
    // says 1, not 3, and the place of the failure in the list does not matter.
    QTest::newRow("one failure and two warnings")
        << 0 << QList<HostCheck>{check("warn"), check("fail"), check("warn")} << "1 problem to fix"
        << "1 lỗi cần xử lý" << SummaryTone::Danger;
    // The list constructor repeats one failed check twelve times. A number of two digits also
    // shows that failures are counted and not merely noticed.
    QTest::newRow("twelve failures")
        << 0 << QList<HostCheck>(12, check("fail")) << "12 problems to fix"
        << "12 lỗi cần xử lý" << SummaryTone::Danger;
    // Levels are matched exactly: "Warn" and "FAIL" are not "warn" and "fail", so nothing is
    // counted and the summary is "Ready".
    QTest::newRow("letter case differs")
        << 0 << QList<HostCheck>{check("Warn"), check("FAIL")} << "Ready"
        << "Đủ điều kiện" << SummaryTone::Success;
    QTest::newRow("loading keeps old results") << 1 << one << "Checking…"
                                               << "Đang kiểm tra…" << SummaryTone::Neutral;
    // A failed run is told as a warning, not as danger: nothing is known to be wrong with the
    // machine, only that the check did not finish.
    QTest::newRow("failed") << 2 << one << "Could not check"
                            << "Chưa kiểm tra được" << SummaryTone::Warning;
    QTest::newRow("loading after a failure") << 3 << one << "Checking…"
                                             << "Đang kiểm tra…" << SummaryTone::Neutral;
}

void TestPanelDecisions::checkSummary() {
    QFETCH(int, phase);
    QFETCH(QList<HostCheck>, checks);
    QFETCH(QString, english);
    QFETCH(QString, vietnamese);
    QFETCH(SummaryTone, tone);
    // Every phase starts from a value that already holds the checks, and the steps below are laid
    // over it. Phase 1 only adds loading, phase 2 only the error, and phase 3 first the error and
    // then loading; their order in the code makes phase 3 a retry after a failure.
    state::AsyncValue<QList<HostCheck>> value =
        state::AsyncValue<QList<HostCheck>>().withValue(checks);
    if (phase == 1)
        value = value.asLoading();
    if (phase >= 2)
        value = value.withError(std::make_exception_ptr(std::runtime_error("tool failed")));
    if (phase == 3)
        value = value.asLoading();
    // The same value is summed up twice, since the language may change the text but not the tone.
    const auto en = proctyl::summarizeChecks(value, *proctyl::lookupHostL10n("en"));
    const auto vi = proctyl::summarizeChecks(value, *proctyl::lookupHostL10n("vi"));
    QCOMPARE(en.text, english);
    QCOMPARE(vi.text, vietnamese);
    QCOMPARE(en.tone, tone);
    QCOMPARE(vi.tone, tone);
}

// The row's summary in its tone's colour, and its name for screen readers with what that colour
// says.
void TestPanelDecisions::checksRowLook() {
    // The expected colours are asked from this same palette, so the test fixes which tone is used
    // and not a particular shade.
    const auto palette = talvir::ui::TalvirPalette::light(QColor(0x6D28D9));
    const auto en = proctyl::lookupHostL10n("en");
    // One failure and one warning give "1 problem to fix" in the danger tone, as in the summary
    // table above.
    const auto failed = proctyl::machineChecksRowLook(
        state::AsyncValue<QList<HostCheck>>().withValue({check("fail"), check("warn")}), *en,
        palette);
    QCOMPARE(failed.summary, QStringLiteral("1 problem to fix"));
    QCOMPARE(failed.summaryColor, palette.tone(talvir::ui::TalvirTone::Danger).foreground());
    // The name is put together as the row's title, a colon, the summary, a comma and the word for
    // the tone, so that someone who cannot see the colour still gets its meaning.
    QCOMPARE(failed.accessibleName,
             QStringLiteral("Check this machine: 1 problem to fix, ") + en->text("toneDanger"));
    QVERIFY(!failed.checking);
    // The finished "ok" check alone would give "Ready" in the success tone. Loading laid over it
    // must win in the text, in the colour and in the checking flag.
    const auto checking = proctyl::machineChecksRowLook(
        state::AsyncValue<QList<HostCheck>>().withValue({check("ok")}).asLoading(),
        *proctyl::lookupHostL10n("vi"), palette);
    QCOMPARE(checking.summaryColor, palette.tone(talvir::ui::TalvirTone::Neutral).foreground());
    QCOMPARE(checking.accessibleName, QString::fromUtf8("Kiểm tra máy này: Đang kiểm tra…, ") +
                                          proctyl::lookupHostL10n("vi")->text("toneNeutral"));
    QVERIFY(checking.checking);
}

void TestPanelDecisions::statusCardLook_data() {
    QTest::addColumn<HostStatus>("status");
    QTest::addColumn<QString>("language");
    // Written out in full and not as keys, so that a changed or swapped catalogue entry is noticed
    // here, which the comparison by key in statusCard() cannot do.
    QTest::addColumn<QString>("announcement");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QColor>("iconColor");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<bool>("start");
    QTest::newRow("running")
        << status(true, true, true) << "en"
        << "The exam server is running. It keeps running after you close this window."
        << "check_circle" << primary << true << false;
    QTest::newRow("not running, vi")
        << status(true, false, false) << "vi"
        << QString::fromUtf8(
               "Máy chủ thi chưa chạy. Máy thi chưa vào được cho tới khi chạy máy chủ thi.")
        << "pause_circle_filled" << outline << false << true;
    QTest::newRow("not installed")
        << status(false, true, true) << "en"
        << "The exam server service is not installed. Run the Talvir Proctyl installer again."
        << "error" << error << false << false;
}

// What the card's view binds to: the catalogue's texts of the state, its icon in the colour of
// its role, and its actions as the decision gives them.
void TestPanelDecisions::statusCardLook() {
    QFETCH(HostStatus, status);
    QFETCH(QString, language);
    QFETCH(QString, announcement);
    QFETCH(QString, icon);
    QFETCH(QColor, iconColor);
    QFETCH(bool, restart);
    QFETCH(bool, start);
    const auto look =
        proctyl::statusCardLook(status, {}, *proctyl::lookupHostL10n(language), colours);
    QCOMPARE(look.announcement, announcement);
    // Ties the spoken text to the two visible ones: the title, a full stop and a space, then the
    // advice. With no activity there is no note to follow.
    QCOMPARE(look.announcement, look.title + ". " + look.advice);
    QCOMPARE(look.icon, icon);
    QCOMPARE(look.iconColor, iconColor);
    QCOMPARE(look.restartShown, restart);
    QCOMPARE(look.startShown, start);
    QCOMPARE(look.actionsShown, restart || start);
}

void TestPanelDecisions::statusCardWhileACommandRuns_data() {
    QTest::addColumn<HostStatus>("status");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("takingLong");
    QTest::addColumn<bool>("readFailed");
    QTest::addColumn<bool>("timedOut");
    QTest::addColumn<bool>("working");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("advice");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("actions");
    const HostStatus stopped = status(true, false, false);
    const HostStatus runningStatus = status(true, true, true);
    const QString usual = QStringLiteral("This usually takes a few seconds.");
    // An empty command means that none runs, so the card is the plain one for a running server,
    // with its actions.
    QTest::newRow("nothing runs") << runningStatus << "en"
                                  << "" << false << false << false << false
                                  << "The exam server is running"
                                  << "It keeps running after you close this window."
                                  << "" << true;
    // A restart passes through "not running": the card tells of the restart, not of the stop.
    QTest::newRow("restart, read between")
        << stopped << "en"
        << "restart" << false << false << false << true
        << QString::fromUtf8("Restarting the exam server…") << usual << "" << false;
    // The status still says "running", but the command decides the title. The takingLong flag
    // replaces the advice about a few seconds by the one about a longer wait.
    QTest::newRow("stop, long")
        << runningStatus << "en"
        << "stop" << true << false << false << true
        << QString::fromUtf8("Stopping the exam server…")
        << "This is taking longer than usual. Closing this window does not stop the server."
        << "" << false;
    QTest::newRow("enable, vi") << runningStatus << "vi"
                                << "enable" << false << false << false << true
                                << QString::fromUtf8("Đang bật tự chạy khi bật máy…")
                                << QString::fromUtf8("Việc này thường chỉ mất vài giây.") << ""
                                << false;
    // The update's own step, and no "longer than usual": updates take their minutes.
    QTest::newRow("update") << stopped << "en"
                            << "update" << true << false << false << true
                            << "The exam server is being updated"
                            << QString::fromUtf8("Installing…") << "" << false;
    QTest::newRow("update, vi") << stopped << "vi"
                                << "update" << false << false << false << true
                                << QString::fromUtf8("Máy chủ thi đang được cập nhật")
                                << QString::fromUtf8("Đang cài đặt…") << "" << false;
    // A failed read does not count as work: title, advice and actions stay those of the last
    // status, and only the note is added, with the time of the failure.
    QTest::newRow("read failed") << runningStatus << "en"
                                 << "" << false << true << false << false
                                 << "The exam server is running"
                                 << "It keeps running after you close this window."
                                 << QString::fromUtf8(
                                        "Could not read the status at 10:42; reading it again…")
                                 << true;
    // A timeout comes on top of a failed read, so both flags are set; it selects the other wording
    // of the note, which names the wait of 15 seconds.
    QTest::newRow("read timed out, vi")
        << stopped << "vi"
        << "" << false << true << true << false << QString::fromUtf8("Máy chủ thi chưa chạy")
        << QString::fromUtf8("Máy thi chưa vào được cho tới khi chạy máy chủ thi.")
        << QString::fromUtf8(
               "Lúc 10:42 công cụ máy chủ không trả lời trong 15 giây; có thể máy "
               "đang bận. Đang đọc lại trạng thái…")
        << true;
}

// While a command runs the card tells what it does and offers nothing; a read that failed is said
// under the last state read. The rest of the card stays the state's.
void TestPanelDecisions::statusCardWhileACommandRuns() {
    QFETCH(HostStatus, status);
    QFETCH(QString, language);
    QFETCH(QString, command);
    QFETCH(bool, takingLong);
    QFETCH(bool, readFailed);
    QFETCH(bool, timedOut);
    QFETCH(bool, working);
    QFETCH(QString, title);
    QFETCH(QString, advice);
    QFETCH(QString, note);
    QFETCH(bool, actions);
    const auto l10n = proctyl::lookupHostL10n(language);
    proctyl::StatusCardActivity activity;
    activity.command = command;
    // Set for every row, not only for updates. The restart, stop and enable rows thereby also show
    // that the step is left out unless the command is "update".
    activity.updateStep = l10n->text("progressInstalling");
    activity.takingLong = takingLong;
    // Without a failed read the time is left unset, which is how the card knows that there is
    // nothing to note. The fixed 10:42 is the time the expected notes contain.
    if (readFailed)
        activity.readFailedSince = QTime(10, 42);
    activity.readTimedOut = timedOut;
    const auto look = proctyl::statusCardLook(status, activity, *l10n, colours);
    QCOMPARE(look.working, working);
    QCOMPARE(look.title, title);
    QCOMPARE(look.advice, advice);
    QCOMPARE(look.note, note);
    QCOMPARE(look.actionsShown, actions);
    // Holds for every row, even where the note is empty, so the colour does not depend on whether
    // a note is shown.
    QCOMPARE(look.noteColor, warning);
    // The note is joined on with a single space and only if there is one, so an announcement
    // without a note does not end in a blank.
    QCOMPARE(look.announcement,
             title + ". " + advice + (note.isEmpty() ? QString() : QStringLiteral(" ") + note));
}

void TestPanelDecisions::checkLook_data() {
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<LookColour>("colour");
    QTest::newRow("ok") << "ok"
                        << "check_circle_outline" << LookColour::Primary;
    QTest::newRow("warn") << "warn"
                          << "warning" << LookColour::Warning;
    QTest::newRow("fail") << "fail"
                          << "error_outline" << LookColour::Error;
    QTest::newRow("info") << "info"
                          << "info_outline" << LookColour::Outline;
    // "FAIL" is not taken for "fail": it falls to the same neutral look as an unknown word, in
    // line with the summary, which does not count it as a failure.
    QTest::newRow("letter case differs") << "FAIL"
                                         << "info_outline" << LookColour::Outline;
    // A level that is not known must still get an icon and a colour, and must not be shown as an
    // error on the strength of its sound.
    QTest::newRow("unknown word") << "fatal"
                                  << "info_outline" << LookColour::Outline;
}

void TestPanelDecisions::checkLook() {
    QFETCH(QString, level);
    QFETCH(QString, icon);
    QFETCH(LookColour, colour);
    const auto look = proctyl::checkLookFor(level);
    QCOMPARE(look.icon, icon);
    QCOMPARE(look.colour, colour);
}

// Starts a QCoreApplication only; the looks are plain values, so no display is needed to compare
// them.
QTEST_GUILESS_MAIN(TestPanelDecisions)
