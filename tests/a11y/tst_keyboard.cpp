/*
 * Drives the host page by keyboard and checks where the focus goes, which commands run and what
 * screen readers are told. init scripts the usual command answers, a test adds its own, and show
 * builds a page whose container uses them. Answers changed after that reach the page when the
 * fixture's clock is advanced or a holder is invalidated. The scripted tool and the page are
 * members shared by the helpers and are dropped after each row. Focus stops are compared by object
 * name, so one expected chain serves each language.
 */
#include "tst_keyboard.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>

#include "app/host_cli/host_cli_provider.h"
#include "app/host_controller/machine_holders.h"
#include "app/l10n/language_codes.h"
#include "support/language_overrides.h"
#include "support/view_items.h"

using namespace std::chrono_literals;
using testing_support::ScriptedHostCli;

namespace {

// Two addresses give two address rows, which is why address-row-copy stands twice in the expected
// chain.
const QString running = QStringLiteral(R"({"installed": true, "running": true, "responding": true,
    "autostart": false, "rootExists": true, "logDir": "/var/log/exam", "port": 8080,
    "urls": ["http://192.168.1.20:8080/", "http://10.0.0.5:8080/"]})");
// This status and the two after it carry no urls, and the chains expected for them have no address
// stops.
const QString notResponding = QStringLiteral(
    R"({"installed": true, "running": true, "responding": false, "logDir": "/var/log/exam"})");
const QString notRunning = QStringLiteral(
    R"({"installed": true, "running": false, "responding": false, "logDir": "/var/log/exam"})");
const QString notInstalled = QStringLiteral(R"({"installed": false, "logDir": "/var/log/exam"})");

// The order is the tab order and matters: whole chains are compared with it, and other tests rely
// on neighbours in it, such as footer-maker after host-language, and on footer-logs being last.
const QStringList footer{"footer-guide", "host-language", "footer-maker", "footer-support",
                         "footer-logs"};

}  // namespace

void TestKeyboard::initTestCase() {
    // As when a screen reader is running: every view builds its accessibility nodes.
    QAccessible::setActive(true);
}

// Runs before each data row, not once per test function, so every row starts with a new tool that
// has no recorded runs. The status answer is left to show.
void TestKeyboard::init() {
    cli_ = std::make_shared<ScriptedHostCli>();
    cli_->alwaysFor["doctor"] =
        ScriptedHostCli::result(0, R"({"checks": [{"level": "warn", "title": "Sleep"}]})");
    cli_->alwaysFor["update"] = ScriptedHostCli::result(0, R"({"available": false})");
}

// Runs after a failed row too, so a page left by an early return does not stay into the next one.
void TestKeyboard::cleanup() {
    page_.reset();
    cli_.reset();
}

// Answers that the first load needs, other than the status passed in, must be scripted before this
// call.
void TestKeyboard::show(const QString& statusJson, const QString& language, QSize size) {
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, statusJson);
    // The container gets the same object that cli_ points to, so answers changed after show still
    // reach the running page.
    std::shared_ptr<proctyl::HostCli> cli = cli_;
    auto overrides = testing_support::languageOverrides(
        "en", std::make_shared<testing_support::MemoryLangStore>(language));
    overrides.push_back(proctyl::hostCliProvider.overrideWithValue(cli));
    page_ = std::make_unique<testing_support::QmlViewFixture>(overrides);
    QVERIFY(page_->show("ProctylHostApp.qml", size));
    QVERIFY(page_->visibleItem("status-card"));
    page_->view().requestActivate();
    // The window system activates a window in its own time, and the key presses and focus checks
    // that follow need it active.
    QVERIFY(QTest::qWaitForWindowActive(&page_->view()));
}

// Lists the tab stops by following the chain from the content item until it comes round to the
// first stop, without moving the focus. The limit of 100 ends the walk if the chain never returns
// there.
QStringList TestKeyboard::focusChain() {
    QStringList chain;
    QQuickItem* first = page_->view().contentItem()->nextItemInFocusChain(true);
    for (QQuickItem* item = first; item && chain.size() < 100;) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
        const QString name = iface ? iface->text(QAccessible::Name) : QString();
        // A stop whose accessible name is empty or blank gets a mark, such as "footer-logs <no
        // name>". Comparing the chain with plain object names then fails and shows which control
        // lacks a name.
        chain << item->objectName() +
                     (name.trimmed().isEmpty() ? QStringLiteral(" <no name>") : QString());
        item = item->nextItemInFocusChain(true);
        if (item == first)
            break;
    }
    return chain;
}

QString TestKeyboard::activeFocusName() {
    // The result is empty both when nothing has the focus and when the focused item has no object
    // name.
    QQuickItem* item = page_->view().activeFocusItem();
    return item ? item->objectName() : QString();
}

void TestKeyboard::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&page_->view(), key, modifiers);
}

// Gets there by Tab as a user would instead of setting the focus, so it also fails when the
// control cannot be reached that way. It presses nothing if the focus is there already, and where
// two items share a name it stops at the first one it meets.
void TestKeyboard::focusOn(const QString& objectName) {
    for (int i = 0; i < 60 && activeFocusName() != objectName; ++i) press(Qt::Key_Tab);
    QCOMPARE(activeFocusName(), objectName);
}

void TestKeyboard::focusChainInReadingOrderWithANameAtEveryStop_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("chain");
    // Shared by the three installed states, which differ only in the stops before it; when not
    // installed, only the footer is left.
    const QStringList installedTail = QStringList{"machine-checks-row", "machine-checks-again",
                                                  "autostart-switch", "update-check"} +
                                      footer;
    // Four rows for each language. The language is no column of its own: the test reads it from
    // the end of the row's name, so a name must end in a comma, a space and the code.
    for (const proctyl::Language& each : proctyl::languages) {
        const QString language = proctyl::toQString(each.code);
        QTest::addRow("running, %s", qPrintable(language))
            << running
            << QStringList{"status-restart",   "status-more",     "address-row-copy",
                           "address-row-copy", "address-project", "address-open"} +
                   installedTail;
        QTest::addRow("not responding, %s", qPrintable(language))
            << notResponding << QStringList{"status-restart", "status-more"} + installedTail;
        QTest::addRow("not running, %s", qPrintable(language))
            << notRunning << QStringList{"status-start"} + installedTail;
        QTest::addRow("not installed, %s", qPrintable(language)) << notInstalled << footer;
    }
}

void TestKeyboard::focusChainInReadingOrderWithANameAtEveryStop() {
    QFETCH(QString, status);
    QFETCH(QStringList, chain);
    // The last part after ", " is the code: "not running, vi" gives "vi".
    const QString language = QString::fromLatin1(QTest::currentDataTag()).section(", ", -1);
    show(status, language);
    QCOMPARE(focusChain(), chain);
    // Tab walks the same chain, and Shift+Tab walks it back.
    press(Qt::Key_Tab);
    // focusChain moved no focus, so the first Tab on the new page has to land on the first stop.
    QCOMPARE(activeFocusName(), chain.first());
    press(Qt::Key_Tab);
    // With a chain of a single stop, the second Tab is expected to stay on that stop.
    QCOMPARE(activeFocusName(), chain.value(1, chain.first()));
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(activeFocusName(), chain.first());
}

void TestKeyboard::spaceAndEnterAct() {
    cli_->alwaysFor["restart"] = ScriptedHostCli::result(0);
    cli_->alwaysFor["enable"] = ScriptedHostCli::result(0);
    show(running);
    focusOn("status-restart");
    press(Qt::Key_Space);
    // Compared without waiting: the command has to be started by the time the key press returns.
    QCOMPARE(cli_->runsOf("restart").size(), std::size_t(1));
    // The scripted status has autostart off, so acting on the switch turns it on, which runs
    // "enable" once.
    focusOn("autostart-switch");
    press(Qt::Key_Return);
    QCOMPARE(cli_->runsOf("enable").size(), std::size_t(1));
    focusOn("machine-checks-row");
    // Key_Enter is the keypad's key and Key_Return the main one, so both are covered here.
    press(Qt::Key_Enter);
    QTRY_VERIFY(page_->visibleItem("check-row"));
}

// A window lower than the page (a small laptop's): every control that Tab or Shift+Tab reaches
// is scrolled into the part of the page in view, the footer's links below the fold as much as
// the status card's restart after Tab wraps round from the footer.
void TestKeyboard::tabAndShiftTabKeepTheFocusInView_data() {
    QTest::addColumn<QString>("language");
    for (const proctyl::Language& language : proctyl::languages)
        QTest::newRow(qPrintable(proctyl::toQString(language.code)))
            << proctyl::toQString(language.code);
}

void TestKeyboard::tabAndShiftTabKeepTheFocusInView() {
    QFETCH(QString, language);
    show(running, language, {760, 560});
    QQuickItem* scroller = page_->visibleItem("host-scroll");
    QVERIFY(scroller);
    // Taken once, since scrolling moves the content and not the scroller; the focused item's box
    // is read anew at each check.
    const QRectF inView = testing_support::sceneRect(scroller);
    const int stops = int(focusChain().size());
    // Guards against a short chain, with which the loop below would show little.
    QVERIFY(stops > 10);
    // Gives an empty string when the focused item lies wholly in view, otherwise a message with
    // both vertical ranges. An item that is only partly visible counts as outside; half a pixel on
    // each side allows for rounding.
    const auto focusedInView = [&] {
        QQuickItem* focused = page_->view().activeFocusItem();
        if (!focused)
            return QStringLiteral("no focus");
        const QRectF box = testing_support::sceneRect(focused);
        return inView.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box)
                   ? QString()
                   : QStringLiteral("%1 at %2..%3, the view %4..%5")
                         .arg(focused->objectName())
                         .arg(box.top())
                         .arg(box.bottom())
                         .arg(inView.top())
                         .arg(inView.bottom());
    };
    // The running status has 15 stops, so the loop presses Tab 16 times and the last press is back
    // on status-restart.
    QStringList reached;
    // Once round and on to the first stop again.
    for (int i = 0; i <= stops; ++i) {
        press(Qt::Key_Tab);
        reached << activeFocusName();
        const QString outside = focusedInView();
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
    }
    QVERIFY(reached.contains("footer-logs") && reached.contains("update-check"));
    QCOMPARE(reached.last(), QStringLiteral("status-restart"));
    // Shift+Tab from the first stop wraps to the last, the footer's end.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(activeFocusName(), QStringLiteral("footer-logs"));
    QVERIFY2(focusedInView().isEmpty(), qPrintable(focusedInView()));
    press(Qt::Key_Tab);
    QCOMPARE(activeFocusName(), QStringLiteral("status-restart"));
    QVERIFY2(focusedInView().isEmpty(), qPrintable(focusedInView()));
}

void TestKeyboard::menuAndDialogByKeyboardGiveTheFocusBack() {
    show(running);
    focusOn("status-more");
    press(Qt::Key_Space);
    // The menu, and later the dialog, may take a few turns of the event loop to appear, so these
    // checks wait.
    QTRY_VERIFY(page_->visibleItem("status-stop"));
    press(Qt::Key_Down);
    QTRY_COMPARE(activeFocusName(), QStringLiteral("status-stop"));
    press(Qt::Key_Return);
    QTRY_VERIFY(page_->visibleItem("stop-dialog-confirm"));
    // The focus is inside the dialog, on its buttons only.
    QTRY_VERIFY(activeFocusName() == "stop-dialog-keep" ||
                activeFocusName() == "stop-dialog-confirm");
    // From either button, one Tab must stay on the two buttons; a stop of the page behind would
    // mean that the dialog lets the focus out.
    press(Qt::Key_Tab);
    QVERIFY(activeFocusName() == "stop-dialog-keep" || activeFocusName() == "stop-dialog-confirm");
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page_->visibleItem("stop-dialog-confirm"));
    // The entry that opened the dialog went away with its menu, so the focus returns to the button
    // that opened the menu.
    QTRY_COMPARE(activeFocusName(), QStringLiteral("status-more"));
    // Leaving the dialog with Escape must not stop the server.
    QVERIFY(cli_->runsOf("stop").empty());
}

void TestKeyboard::escapeClosesTheMenu() {
    show(running);
    focusOn("status-more");
    press(Qt::Key_Return);
    QTRY_VERIFY(page_->visibleItem("status-stop"));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page_->visibleItem("status-stop"));
    // Closing the menu without choosing anything has to give the focus back as well.
    QTRY_COMPARE(activeFocusName(), QStringLiteral("status-more"));
}

void TestKeyboard::projectionPageByKeyboard() {
    show(running);
    focusOn("address-project");
    press(Qt::Key_Space);
    QTRY_VERIFY(page_->visibleItem("projection-qr"));
    // The page takes the focus itself; Tab reaches its chips and its close button.
    QStringList stops;
    // The order and the number of chips are left open: within six presses the close button and at
    // least one chip must come up.
    for (int i = 0; i < 6; ++i) {
        press(Qt::Key_Tab);
        stops << activeFocusName();
    }
    QVERIFY2(stops.contains("projection-close"), qPrintable(stops.join(',')));
    QVERIFY2(stops.filter("projection-chip").size() >= 1, qPrintable(stops.join(',')));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!page_->visibleItem("projection-qr"));
    QTRY_COMPARE(activeFocusName(), QStringLiteral("address-project"));
}

void TestKeyboard::statusChangesAndToastsAreAnnouncedOnce() {
    show(running);
    QQuickItem* announcement = page_->visibleItem("status-announcement");
    QVERIFY(announcement);
    // A count is compared rather than the text, because the same sentence announced twice would
    // leave the text unchanged. The starting value takes in whatever was announced while the page
    // loaded.
    const int before = announcement->property("announcements").toInt();
    page_->clock().advance(5s);  // the same status again: nothing to say
    page_->clock().advance(5s);
    QCOMPARE(announcement->property("announcements").toInt(), before);

    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, notRunning);
    // The step moves the fixture's clock, not real time, far enough for the next status read; the
    // announcement must be there when it returns.
    page_->clock().advance(5s);
    QCOMPARE(announcement->property("announcements").toInt(), before + 1);
    QCOMPARE(announcement->property("text").toString(),
             QStringLiteral("The exam server is not running. Exam machines cannot connect until "
                            "the exam server runs."));
    // Assistive tools see the accessibility node and not the item, so its role and name are
    // checked too.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(announcement);
    QCOMPARE(node->role(), QAccessible::AlertMessage);
    QCOMPARE(node->text(QAccessible::Name), announcement->property("text").toString());

    // A failing status read: the card says that the status could not be read again, read out
    // once; reads that keep failing for 30 s: the error card, on the same channel, once.
    cli_->alwaysFor["status"] = ScriptedHostCli::result(3);
    page_->clock().advance(5s);
    QCOMPARE(announcement->property("announcements").toInt(), before + 2);
    // The announcement ends with the line that the card shows, set off by a space, so what is
    // heard and what is seen agree.
    QVERIFY(announcement->property("text").toString().endsWith(
        QStringLiteral(" ") + page_->textOf("status-read-failed")));
    page_->clock().advance(5s);
    QCOMPARE(announcement->property("announcements").toInt(), before + 2);
    // The first failing read came with the step before last, so 5 s and these 25 s make the 30 s
    // after which the error card appears.
    page_->clock().advance(25s);
    QQuickItem* failed = page_->visibleItem("failed-announcement");
    QVERIFY(failed);
    // The error card has an announcement item of its own, whose count starts afresh and must stay
    // at 1 through the next failing read.
    QCOMPARE(failed->property("announcements").toInt(), 1);
    QCOMPARE(failed->property("text").toString(),
             QStringLiteral("Could not read the server status. ") +
                 page_->textOf("host-failed-description"));
    page_->clock().advance(5s);
    QCOMPARE(failed->property("announcements").toInt(), 1);

    // The toast is an alert for screen readers too.
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, notRunning);
    // A good read brings back the status card, whose start button is clicked next.
    page_->clock().advance(5s);
    // This time the command answers with 1 instead of 0, and the failed start is what brings up
    // the toast.
    cli_->alwaysFor["start"] = ScriptedHostCli::result(1);
    QVERIFY(page_->click("status-start"));
    QTRY_VERIFY(page_->visibleItem("talvir-toast"));
    QQuickItem* toast = page_->visibleItem("talvir-toast");
    QCOMPARE(QAccessible::queryAccessibleInterface(toast)->role(), QAccessible::AlertMessage);
}

// The link is the same control after the switch, then named as the language after the new one
// (with two languages, the one left); Tab goes on from it.
void TestKeyboard::languageLinkKeepsTheFocus_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    using proctyl::languages;
    using proctyl::nextLanguageIndex;
    // The link names the language it switches to. With two languages and index 0, next is 1: the
    // link reads the name of languages[1] before the switch and that of languages[0] after it.
    for (std::size_t index = 0; index < languages.size(); ++index) {
        const std::size_t next = nextLanguageIndex(index);
        QTest::newRow(qPrintable(proctyl::toQString(languages[index].code)))
            << proctyl::toQString(languages[index].code) << proctyl::toQString(languages[next].name)
            << proctyl::toQString(languages[nextLanguageIndex(next)].name);
    }
}

void TestKeyboard::languageLinkKeepsTheFocus() {
    QFETCH(QString, language);
    QFETCH(QString, before);
    QFETCH(QString, after);
    show(running, language);
    focusOn("host-language");
    // A QPointer turns null when its item is deleted, so the check after the switch notices a link
    // that was replaced by another of the same name.
    QPointer<QQuickItem> link = page_->view().activeFocusItem();
    QCOMPARE(link->property("text").toString(), before);
    press(Qt::Key_Space);
    QVERIFY2(link, "the language link was made anew");
    QCOMPARE(link->property("text").toString(), after);
    QCOMPARE(page_->view().activeFocusItem(), link.data());
    press(Qt::Key_Tab);
    QCOMPARE(activeFocusName(), QStringLiteral("footer-maker"));
}

// A refresh that adds a link leaves the focused one alone.
void TestKeyboard::statusRefreshKeepsTheFocusInTheFooter() {
    // This status has no logDir; the refresh below brings one, and the footer-logs link with it.
    show(
        R"({"installed": true, "running": true, "responding": true, "rootExists": true, "port": 8080})");
    focusOn("footer-support");
    QPointer<QQuickItem> link = page_->view().activeFocusItem();
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, running);
    page_->clock().advance(5s);
    QVERIFY(page_->visibleItem("footer-logs"));
    QVERIFY2(link, "the support link was made anew");
    QCOMPARE(page_->view().activeFocusItem(), link.data());
    // The new link must also have its place in the tab order, right after the one that kept the
    // focus.
    press(Qt::Key_Tab);
    QCOMPARE(activeFocusName(), QStringLiteral("footer-logs"));
}

// New results change the rows' texts in place: the fix text being selected stays the same control
// and keeps the focus.
void TestKeyboard::newCheckResultsKeepTheFocusInACheckRow() {
    // Takes the place of the answer from init and has to be set before show, which loads the page.
    cli_->alwaysFor["doctor"] = ScriptedHostCli::result(0, R"({"checks": [
        {"level": "warn", "title": "Sleep", "fix": "Turn sleep off."},
        {"level": "ok", "title": "Port 8080 is free"}]})");
    show(running);
    focusOn("machine-checks-row");
    press(Qt::Key_Space);
    QTRY_COMPARE(testing_support::findAllShown(page_->view().contentItem(), "check-row").size(), 2);
    QPointer<QQuickItem> fix = page_->visibleItem("check-fix");
    // The click gives the fix text the focus, as when a user starts to select it.
    QVERIFY(page_->click("check-fix"));
    QCOMPARE(page_->view().activeFocusItem(), fix.data());

    // One check fewer and a detail more: the row for "Sleep" has to survive both a changed number
    // of rows and an added line.
    cli_->alwaysFor["doctor"] = ScriptedHostCli::result(0, R"({"checks": [
        {"level": "warn", "title": "Sleep", "detail": "After 30 minutes.", "fix": "Turn sleep off now."}]})");
    // Has the check results built anew directly, without moving the clock or the focus.
    page_->container().invalidate(proctyl::hostDoctorProvider);
    // The drop from two rows to one is the sign that the new results have arrived; the checks
    // after it need no waiting of their own.
    QTRY_COMPARE(testing_support::findAllShown(page_->view().contentItem(), "check-row").size(), 1);
    QVERIFY2(fix, "the check row was made anew");
    QCOMPARE(fix->property("text").toString(), QStringLiteral("Turn sleep off now."));
    QCOMPARE(page_->textOf("check-detail"), QStringLiteral("After 30 minutes."));
    QCOMPARE(page_->view().activeFocusItem(), fix.data());
}

QTEST_MAIN(TestKeyboard)
