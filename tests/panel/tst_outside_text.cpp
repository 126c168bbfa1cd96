/*
 * Puts markup into the replies of a scripted host tool, shows the whole panel and checks that the
 * markup appears as plain characters. The markup comes from a watch that also records whether the
 * image it names is requested. A data row gives three JSON replies and a list of item names with
 * their expected texts, where "%m" stands for the markup. The texts are checked first and the
 * absence of a request last, once a fetch has had its chance to happen.
 */
#include "tst_outside_text.h"

#include <QAccessible>
#include <QTest>

#include "app/host_cli/host_cli_provider.h"
#include "support/language_overrides.h"

using testing_support::ScriptedHostCli;

void TestOutsideText::init() {
    watch_ = std::make_unique<testing_support::PlainTextWatch>();
    // A watch that does not listen would record no request, and the last check of the test would
    // then pass without proving anything.
    QVERIFY(watch_->listening());
    cli_ = std::make_shared<ScriptedHostCli>();
    std::shared_ptr<proctyl::HostCli> cli = cli_;
    page_ = std::make_unique<testing_support::QmlViewFixture>(
        testing_support::withEnglish({proctyl::hostCliProvider.overrideWithValue(cli)}));
}

void TestOutsideText::cleanup() {
    // The page goes first, so the view is gone before the test lets go of the tool and of the
    // watch it may still reach.
    page_.reset();
    cli_.reset();
    watch_.reset();
}

// Each text that carries a value of the tool's: the version line, a machine check's title,
// detail and fix, the update check's message, and the prompt for an offered version. Rendered as
// rich text, the line was as wide as "BOLD" and the panel fetched the image with no click.
void TestOutsideText::markupFromTheToolIsShownAsItIs_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QString>("updateCheck");
    QTest::addColumn<QStringList>("items");  // objectName, then the text it shows, with "%m"
    QTest::newRow("status, checks and the update check's message")
        << R"({"installed": true, "running": true, "responding": true, "rootExists": true,
             "version": "%m", "build": "%m"})"
        << R"({"checks": [{"id": "sleep", "level": "warn", "title": "%m", "detail": "%m",
             "fix": "%m"}]})"
        << R"({"current": "1.4.2", "available": false, "error": "%m"})"
        << QStringList{"update-version",      "Version %m (%m)",
                       "check-title",         "%m",
                       "check-detail",        "%m",
                       "check-fix",           "%m",
                       "update-check-status", "Could not check for a new version: %m"};
    QTest::newRow("an offered version")
        << R"({"installed": true, "running": true, "responding": true, "rootExists": true,
             "version": "1.4.2"})"
        << R"({"checks": []})"
        << R"({"current": "1.4.2", "latest": "%m", "available": true})"
        << QStringList{"update-dialog-title", "Version %m is available", "update-dialog-versions",
                       "Current version 1.4.2 → new version %m"};
}

void TestOutsideText::markupFromTheToolIsShownAsItIs() {
    QFETCH(QString, status);
    QFETCH(QString, checks);
    QFETCH(QString, updateCheck);
    QFETCH(QStringList, items);
    // The markup inside JSON text: its quotes escaped.
    const QString inJson = watch_->markup("x").replace(u'"', QStringLiteral("\\\""));
    // Works on a copy, as replace() changes the string it is called on. Exit code 0 makes the
    // reply a successful one.
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, QString(status).replace("%m", inJson));
    cli_->alwaysFor["doctor"] = ScriptedHostCli::result(0, QString(checks).replace("%m", inJson));
    cli_->alwaysFor["update"] =
        ScriptedHostCli::result(0, QString(updateCheck).replace("%m", inJson));
    QVERIFY(page_->show("ProctylHostApp.qml", {760, 1600}));
    // Decides by item names: the first data row has "check-title" and its like and must open the
    // checks, while no name in the second contains "check-".
    if (!items.filter("check-").isEmpty()) {
        QTRY_VERIFY(page_->visibleItem("machine-checks-row"));
        QVERIFY(page_->click("machine-checks-row"));
    }
    // The list alternates name and text, so i is a name and i + 1 its text; an odd number of
    // entries would read past the end.
    for (qsizetype i = 0; i < items.size(); i += 2) {
        const QString name = items[i];
        const QString shown = QString(items[i + 1]).replace("%m", watch_->markup("x"));
        QTRY_VERIFY2(page_->visibleItem(name), qPrintable(name));
        QVERIFY(testing_support::waitForPolish(&page_->view()));
        // Looked up again after polishing, so that the measured item is the one now on screen.
        QQuickItem* item = page_->visibleItem(name);
        QCOMPARE(item->property("text").toString(), shown);
        QVERIFY2(testing_support::showsAsPlainText(*page_->view().engine(), item, shown),
                 qPrintable(name + " is not as wide as its characters"));
        // An item without an accessible interface is passed over; where there is one, a screen
        // reader must get the same characters.
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item))
            QCOMPARE(accessible->text(QAccessible::Name), shown);
    }

    // Has to come before the check for "x": a missing request means something only after later
    // fetches have got through.
    QVERIFY(
        watch_->fetchedAfterTheTextsShown(*page_->view().engine(), page_->view().contentItem()));
    QVERIFY2(!watch_->requested("x"), "the panel fetched an image named by the tool");
}

QTEST_MAIN(TestOutsideText)
