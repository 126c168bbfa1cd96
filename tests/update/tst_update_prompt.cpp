/*
 * Drives the update prompt through an UpdatePage, whose tool gives scripted answers and whose time
 * moves through advance(). Each test sets the tool's check answer before show(), since the prompt
 * may open as soon as the page stands. From there, recheck() brings in a new check answer and
 * advance() lets the status refresh, and the tests look at the dialog, the section behind it and
 * the update commands that were run. PromptCounter is shared by the tests that must tell a prompt
 * opening again from one that stays open. The _data functions supply the rows that QFETCH reads.
 */
#include "tst_update_prompt.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

#include "app/host_controller/machine_holders.h"
#include "app/l10n/locale_controller.h"
#include "update_page.h"

using namespace std::chrono_literals;
using update_testing::offering;
using update_testing::runningStatus;
using update_testing::UpdatePage;

namespace {
const QString upToDate =
    QStringLiteral("{\"current\": \"1.4.2\", \"latest\": \"1.4.2\", \"available\": false}");
// An update is offered but no version is named, so there is nothing to record as asked about and
// the texts show an empty version.
const QString noLatest = QStringLiteral("{\"current\": \"1.4.2\", \"available\": true}");

// Counts the prompts that open from now on, however briefly.
class PromptCounter {
public:
    explicit PromptCounter(UpdatePage& page) : page_(page) {}
    // Call after each step of a test.
    void look() {
        // Counts the change from closed to open, so a prompt seen open by two looks in a row
        // counts once. A prompt already open at the first look counts too, as wasOpen_ starts
        // false.
        const bool open = page_.promptOpen();
        if (open && !wasOpen_)
            ++opened;
        wasOpen_ = open;
    }
    int opened = 0;

private:
    UpdatePage& page_;
    bool wasOpen_ = false;
};
}  // namespace

void TestUpdatePrompt::opensOncePerVersionWhateverTheAnswer_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("Later") << "later";
    QTest::newRow("Update now") << "update now";
    QTest::newRow("dismissed with Escape") << "escape";
}

void TestUpdatePrompt::opensOncePerVersionWhateverTheAnswer() {
    QFETCH(QString, answer);
    UpdatePage page;
    page.tool().checkJson = offering("1.5.0");
    // A run started here fails at once, so the section is back to offering 1.5.0.
    page.tool().updateAnswers.push_back(proctyl::CliResult{1, {}, {}});
    QVERIFY(page.show());
    QVERIFY(page.promptOpen());
    QCOMPARE(page.text("update-dialog-title"), QStringLiteral("Version 1.5.0 is available"));
    // The version is recorded while the prompt is still open, before any answer, which is why all
    // three answers lead to the same result below.
    QCOMPARE(page.fixture().container().read(proctyl::hostUpdateAskedProvider),
             std::optional<QString>("1.5.0"));

    if (answer == u"later") {
        QVERIFY(page.click("update-dialog-later"));
    } else if (answer == u"update now") {
        QVERIFY(page.click("update-dialog-confirm"));
        QCOMPARE(page.tool().updateRuns().size(), std::size_t(1));
    } else {
        // The key goes straight to the view, so the page has to settle before the prompt is looked
        // for.
        QTest::keyClick(&page.fixture().view(), Qt::Key_Escape);
        page.settle();
    }
    QVERIFY(!page.promptOpen());
    QCOMPARE(page.text("update-available"), QStringLiteral("New version 1.5.0 is available."));

    // Made after the prompt has closed, so the first opening is not counted.
    PromptCounter prompts(page);
    for (int refresh = 0; refresh < 3; ++refresh) {
        page.advance(5s);  // a new status, a new build of the section
        prompts.look();
    }
    // A fresh check naming the recorded version must not ask again either, just like the refreshes
    // above.
    page.recheck(offering("1.5.0"));
    prompts.look();
    QCOMPARE(prompts.opened, 0);
    // The "update now" row is left out because its one run was already counted above.
    if (answer != u"update now")
        QVERIFY(page.tool().updateRuns().empty());

    // 1.5.1 differs from the recorded 1.5.0, so the prompt opens once more.
    page.recheck(offering("1.5.1"));
    prompts.look();
    QCOMPARE(prompts.opened, 1);
    QCOMPARE(page.text("update-dialog-title"), QStringLiteral("Version 1.5.1 is available"));
}

void TestUpdatePrompt::waitsUntilTheMainPageIsOnTop_data() {
    QTest::addColumn<QString>("cover");
    QTest::newRow("the stop confirmation") << "dialog";
    QTest::newRow("another page on the navigator") << "page";
}

void TestUpdatePrompt::waitsUntilTheMainPageIsOnTop() {
    QFETCH(QString, cover);
    UpdatePage page;
    // Starting without an offer keeps the prompt from opening before the cover is in place.
    page.tool().checkJson = upToDate;
    QVERIFY(page.show());
    const bool dialog = cover == u"dialog";
    QMetaObject::invokeMethod(page.root(), dialog ? "openStopDialog" : "openOtherPage");
    page.settle();
    // Makes sure the cover is really up; otherwise the zero count below would prove nothing about
    // waiting.
    QVERIFY(page.find(dialog ? "demo-stop-dialog-title" : "demo-other-page"));

    page.recheck(offering("1.5.0"));
    // The counter is made after the recheck, but its first look would still count a prompt that
    // the recheck had opened and left open.
    PromptCounter prompts(page);
    for (int refresh = 0; refresh < 2; ++refresh) {
        page.advance(5s);
        prompts.look();
    }
    QCOMPARE(prompts.opened, 0);
    // Held back, nothing is recorded.
    QCOMPARE(page.fixture().container().read(proctyl::hostUpdateAskedProvider), std::nullopt);

    // No new status is needed: the main page coming back on top is enough.
    QMetaObject::invokeMethod(page.root(), dialog ? "closeStopDialog" : "closeOtherPage");
    page.settle();
    prompts.look();
    QCOMPARE(prompts.opened, 1);
    QCOMPARE(page.text("update-dialog-title"), QStringLiteral("Version 1.5.0 is available"));
}

void TestUpdatePrompt::withoutLatestOnlyTheButtonOpensIt() {
    UpdatePage page;
    page.tool().checkJson = noLatest;
    QVERIFY(page.show());
    PromptCounter prompts(page);
    prompts.look();
    page.advance(5s);
    prompts.look();
    QCOMPARE(prompts.opened, 0);
    // The two spaces are where the missing version would stand.
    QCOMPARE(page.text("update-available"), QStringLiteral("New version  is available."));

    QVERIFY(page.click("update-start"));
    QVERIFY(page.promptOpen());
    QCOMPARE(page.text("update-dialog-title"), QStringLiteral("Version  is available"));
    // No answer is queued for this run, so it stays pending and the progress line can be found
    // afterwards.
    QVERIFY(page.click("update-dialog-confirm"));
    QCOMPARE(page.tool().updateRuns().size(), std::size_t(1));
    QVERIFY(page.find("update-progress"));
}

void TestUpdatePrompt::versionLineOnlyWithACurrentVersion_data() {
    QTest::addColumn<QString>("check");
    QTest::addColumn<bool>("statusHasVersion");
    QTest::addColumn<QString>("versions");  // empty: no version line
    QTest::newRow("the check's current")
        << offering("1.5.0") << true
        << QString::fromUtf8("Current version 1.4.2 → new version 1.5.0");
    QTest::newRow("the status's version")
        << "{\"latest\": \"1.5.0\", \"available\": true}" << true
        << QString::fromUtf8("Current version 1.4.2 → new version 1.5.0");
    QTest::newRow("neither") << "{\"latest\": \"1.5.0\", \"available\": true}" << false << "";
}

void TestUpdatePrompt::versionLineOnlyWithACurrentVersion() {
    QFETCH(QString, check);
    QFETCH(bool, statusHasVersion);
    QFETCH(QString, versions);
    UpdatePage page;
    QJsonObject status = runningStatus();
    // Without this key the status cannot stand in for a check that lacks "current"; in the
    // "neither" row both sources are gone.
    if (!statusHasVersion)
        status.remove("version");
    page.setStatus(status);
    page.tool().checkJson = check;
    QVERIFY(page.show());
    QVERIFY(page.promptOpen());
    QCOMPARE(page.text("update-dialog-versions"), versions);
    // An empty text alone could come from an item that is there but blank, so the item itself must
    // be absent when no version is known.
    QCOMPARE(page.find("update-dialog-versions") != nullptr, !versions.isEmpty());
    QCOMPARE(
        page.text("update-dialog-note"),
        QStringLiteral("The exam server pauses for about a minute. Data is backed up before "
                       "installing; if the new version fails, the server returns to the old one."));
}

void TestUpdatePrompt::keepsItsTextsAndOrdersLaterFirst() {
    UpdatePage page;
    page.tool().checkJson = offering("1.5.0");
    QVERIFY(page.show());
    QQuickItem* later = page.find("update-dialog-later");
    QQuickItem* now = page.find("update-dialog-confirm");
    QVERIFY(later && now);
    // Compared in scene coordinates, because the two buttons need not share a parent item.
    QVERIFY(testing_support::sceneRect(later).right() <= testing_support::sceneRect(now).left());
    // Only the start of the name is compared, since the QML engine adds a suffix of its own to the
    // class names of QML types.
    QVERIFY(QString(later->metaObject()->className()).startsWith("TalvirTextButton"));
    QVERIFY(QString(now->metaObject()->className()).startsWith("TalvirFilledButton"));

    // The language changes while the prompt is open: the section behind it turns Vietnamese, but
    // the open dialog keeps the English texts it was opened with.
    page.fixture().container().notifier(proctyl::hostLocaleProvider)->set("vi");
    page.settle();
    QCOMPARE(page.text("update-available"), QString::fromUtf8("Có bản mới 1.5.0."));
    QCOMPARE(page.text("update-dialog-title"), QStringLiteral("Version 1.5.0 is available"));
    QCOMPARE(page.text("update-dialog-later"), QStringLiteral("Later"));
    QCOMPARE(page.text("update-dialog-confirm"), QStringLiteral("Update now"));
    QCOMPARE(page.text("update-dialog-versions"),
             QString::fromUtf8("Current version 1.4.2 → new version 1.5.0"));
}

void TestUpdatePrompt::confirmingAfterTheSectionLeftStartsNothing() {
    UpdatePage page;
    page.tool().checkJson = offering("1.5.0");
    QVERIFY(page.show());
    QVERIFY(page.promptOpen());
    // The status reads fail for longer than 30 s: the error card stands, the section is gone.
    page.tool().statusExitCode = 1;
    // The first step brings the first failed read at 5 s; the second carries the failures on to 35
    // s, which is 30 s later.
    page.advance(5s);
    page.advance(30s);
    QVERIFY(!page.state());
    // The prompt has outlived its section, so its button can still be pressed; the press closes it
    // and must start no command.
    QVERIFY(page.click("update-dialog-confirm"));
    QVERIFY(!page.promptOpen());
    QVERIFY(page.tool().updateRuns().empty());
}

QTEST_MAIN(TestUpdatePrompt)
