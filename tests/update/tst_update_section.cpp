/*
 * Checks what the update section shows for a given host status and a given reply of the update
 * check. The page tests put the canned status and check output into an UpdatePage first and call
 * show() afterwards, since showing the page already starts a check; then they look items up by
 * name and compare text, colour, font, position and enabled state. sectionLook takes the shorter
 * way and calls updateSectionLook directly with a status, a check and a run, so it needs no page.
 * Most tests are table driven: the _data function fills the rows and the function of the same name
 * runs once for each row.
 */
#include "tst_update_section.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

#include "app/l10n/language_codes.h"
#include "app/l10n/locale_controller.h"
#include "app/l10n/tone_words.h"
#include "app/update/update_section_look.h"
#include "app/update/update_section_state.h"
#include "theme/theme.h"
#include "update_page.h"

using talvir::ui::TalvirTone;
using update_testing::runningStatus;
using update_testing::UpdatePage;

namespace {
// A check reply in which current and latest agree, so the section has nothing to offer and says
// that the version is the latest.
const QString upToDate =
    QStringLiteral("{\"current\": \"1.4.2\", \"latest\": \"1.4.2\", \"available\": false}");

// The colour is read through the property system, so no item type is needed here. An item without
// a "color" property would give an invalid QColor.
QColor colorOf(QQuickItem* item) {
    return item->property("color").value<QColor>();
}
}  // namespace

// The rows sit on both sides of the two limits. Below 2^30 bytes the line is in the danger tone,
// from there to one byte under 5 * 2^30 in the warning tone, and from 5 * 2^30 on it has no tone
// and no advice after the figure.
void TestUpdateSection::diskLine_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tone");  // -1: the style's own colour
    const int danger = int(TalvirTone::Danger);
    const int warning = int(TalvirTone::Warning);
    const QString lowEn =
        QString::fromUtf8(" — running low. Delete old backups or free up disk space.");
    const QString lowVi =
        QString::fromUtf8(" — sắp đầy. Xoá bớt bản sao lưu cũ hoặc giải phóng ổ đĩa.");
    const QString freeVi = QString::fromUtf8("Đĩa trống: ");
    QTest::newRow("512 MB") << "en" << qint64(536870912) << "Free disk: 512 MB" + lowEn << danger;
    QTest::newRow("512 MB, vi") << "vi" << qint64(536870912) << freeVi + "512 MB" + lowVi << danger;
    // The unit is chosen from the bytes before rounding: 1073741823 / 2^20 is just under 1024 and
    // rounds up to it, so the line reads 1024 MB and not 1.0 GB, and the tone is still danger.
    QTest::newRow("a byte under 2^30")
        << "en" << qint64(1073741823) << "Free disk: 1024 MB" + lowEn << danger;
    QTest::newRow("2^30") << "en" << qint64(1073741824) << "Free disk: 1.0 GB" + lowEn << warning;
    QTest::newRow("2^30, vi") << "vi" << qint64(1073741824) << freeVi + "1,0 GB" + lowVi << warning;
    // This row and the "5 GB" row print the same 5.0 GB, but only this one warns. The limit is
    // compared with the byte count and not with the rounded figure.
    QTest::newRow("a byte under 5 GB")
        << "en" << qint64(5368709119) << "Free disk: 5.0 GB" + lowEn << warning;
    QTest::newRow("a byte under 5 GB, vi")
        << "vi" << qint64(5368709119) << freeVi + "5,0 GB" + lowVi << warning;
    QTest::newRow("5 GB") << "en" << qint64(5368709120) << "Free disk: 5.0 GB" << -1;
    QTest::newRow("5 GB, vi") << "vi" << qint64(5368709120) << freeVi + "5,0 GB" << -1;
    // 10000000000 / 2^30 is about 9.31, so one decimal gives 9.3; the GB of this line are powers
    // of two.
    QTest::newRow("ten billion") << "en" << qint64(10000000000) << "Free disk: 9.3 GB" << -1;
    QTest::newRow("ten billion, vi") << "vi" << qint64(10000000000) << freeVi + "9,3 GB" << -1;
}

void TestUpdateSection::diskLine() {
    QFETCH(QString, language);
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QFETCH(int, tone);
    UpdatePage page(language);
    QJsonObject status = runningStatus();
    // The figure goes into the JSON as a double, which holds whole numbers exactly up to 2^53. The
    // largest row is 10^10, so no byte is lost at the limits.
    status["diskFreeBytes"] = double(bytes);
    page.setStatus(status);
    page.tool().checkJson = upToDate;
    QVERIFY(page.show());

    QQuickItem* line = page.find("host-disk-free");
    QVERIFY(line);
    QCOMPARE(line->property("text").toString(), text);
    // Expected colours come from the theme and palette that apply to the line itself, so the test
    // follows a change of the theme and fixes only which tone is picked.
    const QColor own = talvir::ui::TalvirTheme::of(line).type.bodyMedium.color();
    const QColor expected =
        tone < 0 ? own : talvir::ui::TalvirPalette::of(line).tone(TalvirTone(tone)).foreground();
    QCOMPARE(colorOf(line), expected);
    // If the tone's colour were the same as the style's own, the comparison above would pass
    // without any tone applied. This check keeps that from going unnoticed.
    if (tone >= 0)
        QVERIFY(expected != own);
    QCOMPARE(line->property("font").value<QFont>(),
             talvir::ui::TalvirTheme::of(line).type.bodyMedium.font());
}

void TestUpdateSection::noDiskLineWithoutTheFigure() {
    UpdatePage page;
    QJsonObject status = runningStatus();
    // The key is taken out and not set to 0, because an absent figure and a full disk are
    // different cases: 0 bytes would still be a figure to show.
    status.remove("diskFreeBytes");
    page.setStatus(status);
    QVERIFY(page.show());
    // The version line has to be there first; otherwise the missing disk line would also be
    // "missing" on a page that built no section at all.
    QVERIFY(page.find("update-version"));
    QVERIFY(!page.find("host-disk-free"));
}

void TestUpdateSection::versionLine_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QJsonObject>("fields");
    QTest::addColumn<QString>("line");
    QTest::newRow("version and build")
        << "en" << QJsonObject{{"version", "1.4.2"}, {"build", "317"}} << "Version 1.4.2 (317)";
    QTest::newRow("no build") << "en" << QJsonObject{{"version", "1.4.2"}} << "Version 1.4.2";
    // Without "version" in the status the line falls back to "cliVersion", and without "build" the
    // brackets are left out.
    QTest::newRow("the tool's version")
        << "en" << QJsonObject{{"cliVersion", "2.0.1"}} << "Version 2.0.1";
    QTest::newRow("Vietnamese") << "vi" << QJsonObject{{"version", "1.4.2"}, {"build", "317"}}
                                << QString::fromUtf8("Phiên bản 1.4.2 (317)");
}

void TestUpdateSection::versionLine() {
    QFETCH(QString, language);
    QFETCH(QJsonObject, fields);
    QFETCH(QString, line);
    UpdatePage page(language);
    // The status is built from these three flags alone and not from runningStatus(), so the
    // version fields in it are exactly those of the row and the fallback to the tool's version can
    // be seen.
    QJsonObject status{{"installed", true}, {"running", true}, {"responding", true}};
    for (auto it = fields.begin(); it != fields.end(); ++it) status[it.key()] = it.value();
    page.setStatus(status);
    QVERIFY(page.show());
    QCOMPARE(page.text("update-version"), line);
    QQuickItem* item = page.find("update-version");
    QCOMPARE(item->property("font").value<QFont>(),
             talvir::ui::TalvirTheme::of(item).type.bodyMedium.font());
}

void TestUpdateSection::checkResult_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("checkOutput");
    QTest::addColumn<QString>("status");
    QTest::newRow("up to date") << "en" << upToDate << "You are on the latest version.";
    QTest::newRow("up to date, vi")
        << "vi" << upToDate << QString::fromUtf8("Đang dùng bản mới nhất.");
    // An "error" text in the reply makes the check a failed one although the JSON is valid and
    // "available" is false; the tool's own words follow the section's prefix.
    QTest::newRow("the tool's message") << "en"
                                        << "{\"available\": false, \"error\": \"No network\"}"
                                        << "Could not check for a new version: No network";
    // Output that cannot be parsed brings no message of its own. The general sentence then takes
    // the place of the reason, which is why it appears twice, once as the prefix and once after
    // the colon.
    QTest::newRow("not JSON")
        << "en"
        << "Service unavailable"
        << "Could not check for a new version: Could not check for a new version.";
    QTest::newRow("not JSON, vi") << "vi"
                                  << "Service unavailable"
                                  << QString::fromUtf8(
                                         "Chưa kiểm tra được bản mới: Chưa kiểm tra được bản mới.");
    // The holder fails without any value: nothing says the version is the latest, so the section
    // says that the check did not work.
    QTest::newRow("not an object")
        << "en"
        << "[1]"
        << "Could not check for a new version: Could not check for a new version.";
    // A string where a boolean belongs is not converted: "yes" counts neither as an offer nor as
    // up to date, but as a failed check.
    QTest::newRow("a key of the wrong type, vi")
        << "vi"
        << "{\"available\": \"yes\"}"
        << QString::fromUtf8("Chưa kiểm tra được bản mới: Chưa kiểm tra được bản mới.");
}

void TestUpdateSection::checkResult() {
    QFETCH(QString, language);
    QFETCH(QString, checkOutput);
    QFETCH(QString, status);
    UpdatePage page(language);
    page.tool().checkJson = checkOutput;
    QVERIFY(page.show());
    QCOMPARE(page.text("update-check-status"), status);
    QQuickItem* button = page.find("update-check");
    QVERIFY(button);
    // After a failed check the button must be usable too, as it is the way to try again.
    QVERIFY(button->isEnabled());
    QCOMPARE(button->property("text").toString(), language == u"vi"
                                                      ? QString::fromUtf8("Kiểm tra bản mới")
                                                      : QStringLiteral("Check for a new version"));
    QCOMPARE(button->property("iconName").toString(), QStringLiteral("refresh"));
    // None of the rows offers a version, so neither the offer block nor the prompt may appear,
    // whatever the check said.
    QVERIFY(!page.find("update-available-block"));
    QVERIFY(!page.promptOpen());
}

// With holdChecks set, a check stays open until the test completes its reply by hand, so the
// loading state can be looked at between start and end. show() starts the first check and the
// click the second, hence the count of 2.
void TestUpdateSection::checkButtonIsDisabledWhileTheCheckRuns() {
    UpdatePage page;
    page.tool().holdChecks = true;
    QVERIFY(page.show());
    QCOMPARE(page.text("update-check-status"), QString::fromUtf8("Checking for a new version…"));
    QVERIFY(!page.find("update-check")->isEnabled());

    page.tool().runsWith({"update", "--check", "--json"}).back()->reply.complete({0, upToDate, {}});
    QCOMPARE(page.text("update-check-status"), QStringLiteral("You are on the latest version."));
    QVERIFY(page.click("update-check"));
    QCOMPARE(page.tool().checkRuns(), std::size_t(2));
    // A repeated check while the older result is still held counts as loading too.
    QCOMPARE(page.text("update-check-status"), QString::fromUtf8("Checking for a new version…"));
    QVERIFY(!page.find("update-check")->isEnabled());
    QVERIFY(page.click("update-check"));  // disabled: no second check
    QCOMPARE(page.tool().checkRuns(), std::size_t(2));

    // back() is the newest run, here the second check; the first has had its reply already. Its
    // error must replace the older good result on screen and enable the button again.
    page.tool()
        .runsWith({"update", "--check", "--json"})
        .back()
        ->reply.complete(
            {0, QStringLiteral("{\"available\": false, \"error\": \"No network\"}"), {}});
    QCOMPARE(page.text("update-check-status"),
             QStringLiteral("Could not check for a new version: No network"));
    QVERIFY(page.find("update-check")->isEnabled());
}

// Goes from the offer to the postponed state: "Later" closes the prompt, but the section goes on
// offering the version with its own button. The click on "Later" must succeed, which also shows
// that the prompt had opened by itself.
void TestUpdateSection::offeredUpdate() {
    UpdatePage page;
    page.tool().checkJson = update_testing::offering("1.5.0");
    QVERIFY(page.show());
    QVERIFY(page.click("update-dialog-later"));
    QCOMPARE(page.text("update-available"), QStringLiteral("New version 1.5.0 is available."));
    QQuickItem* button = page.find("update-start");
    QVERIFY(button && button->isEnabled());
    QCOMPARE(button->property("text").toString(), QStringLiteral("Update"));
    QVERIFY(!button->property("iconName").toString().isEmpty());
    // The offer takes the place of the check block; the two are not shown together.
    QVERIFY(!page.find("update-check-block"));

    // The language changes while the page is open. The texts must follow without another show()
    // and without losing the offered version.
    page.fixture().container().notifier(proctyl::hostLocaleProvider)->set("vi");
    QCOMPARE(page.text("update-available"), QString::fromUtf8("Có bản mới 1.5.0."));
    QCOMPARE(page.text("update-start"), QString::fromUtf8("Cập nhật"));
}

void TestUpdateSection::theSectionIsAColumnInItsOrder() {
    UpdatePage page;
    QJsonObject status = runningStatus();
    // 512 MB is a figure, so the disk line exists and can be measured between the version line and
    // the block.
    status["diskFreeBytes"] = 536870912.0;
    page.setStatus(status);
    QVERIFY(page.show());
    QQuickItem* version = page.find("update-version");
    QQuickItem* disk = page.find("host-disk-free");
    QQuickItem* block = page.find("update-check-block");
    QVERIFY(version && disk && block);
    const QRectF versionRect = testing_support::sceneRect(version);
    const QRectF diskRect = testing_support::sceneRect(disk);
    const QRectF blockRect = testing_support::sceneRect(block);
    // The disk line starts right where the version line ends, and the block follows after a gap of
    // 4: a disk line ending at y = 60 puts the block at 64. The left edges of the three must
    // agree.
    QCOMPARE(diskRect.top(), versionRect.bottom());
    QCOMPARE(blockRect.top(), diskRect.bottom() + 4);
    QCOMPARE(versionRect.left(), diskRect.left());
    QCOMPARE(blockRect.left(), versionRect.left());
}

// The section's look from its inputs: the disk line in its tone's colour (the style's own
// without a tone) with what that colour says, and the block below, the installed notice first.
void TestUpdateSection::sectionLook_data() {
    QTest::addColumn<qint64>("diskBytes");  // -1: the status has no figure
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<int>("tone");  // -1: the style's own colour
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("blockText");
    using Block = proctyl::UpdateBlock;
    QTest::newRow("plenty of disk, up to date")
        << qint64(10000000000) << false << "" << -1 << int(Block::CheckResult)
        << "You are on the latest version.";
    // 2^31 bytes are 2 GB, between the limits of 1 GB and 5 GB, so the tone is warning. The shift
    // starts from a qint64 because 2^31 does not fit into a 32-bit int.
    QTest::newRow("disk running low")
        << (qint64(1) << 31) << false << "" << int(TalvirTone::Warning) << int(Block::CheckResult)
        << "You are on the latest version.";
    QTest::newRow("no figure") << qint64(-1) << false << "" << -1 << int(Block::CheckResult)
                               << "You are on the latest version.";
    QTest::newRow("the update runs") << qint64(-1) << true << "" << -1 << int(Block::Updating)
                                     << QString::fromUtf8("Installing…");
    // A run that has an installed version shows the notice even with running set. The running flag
    // still reaches look.fields, so block and fields differ in this row on purpose.
    QTest::newRow("installed, even while a run is told")
        << qint64(-1) << true << "1.5.0" << -1 << int(Block::Installed)
        << "Version 1.5.0 is installed. Reopen the app to use the new interface.";
}

void TestUpdateSection::sectionLook() {
    QFETCH(qint64, diskBytes);
    QFETCH(bool, running);
    QFETCH(QString, installed);
    QFETCH(int, tone);
    QFETCH(int, block);
    QFETCH(QString, blockText);
    proctyl::HostStatus status;
    status.version = QStringLiteral("1.4.2");
    // For -1 the optional stays empty, which is how the look learns that there is no figure.
    if (diskBytes >= 0)
        status.diskFreeBytes = diskBytes;
    proctyl::HostUpdateInfo info;
    info.current = info.latest = QStringLiteral("1.4.2");
    const auto check = state::AsyncValue<proctyl::HostUpdateInfo>().withValue(info);
    // The step is filled only for a running update, and an empty column becomes nullopt, so "no
    // installed version" is not passed on as an empty version string.
    const proctyl::UpdateRunProgress run{
        .running = running,
        .step = running ? std::optional<QString>("installing") : std::nullopt,
        .installedVersion = installed.isEmpty() ? std::nullopt : std::optional(installed)};
    const talvir::ui::TalvirTheme theme = talvir::ui::TalvirTheme::light();
    const proctyl::HostL10n l10n(*proctyl::findLanguage("en"));
    const auto look = proctyl::updateSectionLook(status, check, run, l10n, theme);
    QCOMPARE(look.versionLine, QStringLiteral("Version 1.4.2"));
    QCOMPARE(look.hasDiskLine, diskBytes >= 0);
    QCOMPARE(look.diskText.isEmpty(), diskBytes < 0);
    // The colour has a value even without a disk line: with no figure it is the style's own, the
    // same as with plenty of disk.
    QCOMPARE(look.diskColor,
             tone < 0 ? theme.type.bodyMedium.color()
                      : talvir::ui::TalvirPalette::of(theme).tone(TalvirTone(tone)).foreground());
    // The description puts the tone into words for those who cannot see the colour; without a tone
    // there is nothing to say and it stays empty.
    QCOMPARE(look.diskDescription,
             tone < 0 ? QString() : proctyl::toneWords(TalvirTone(tone), l10n));
    QCOMPARE(look.fields.updating, running);
    QCOMPARE(look.fields.progressText.has_value(), running);
    QCOMPARE(int(look.block.block), block);
    QCOMPARE(look.block.text, blockText);
}

// Quick items need an application object and its event handling, which this macro sets up before
// the tests run.
QTEST_MAIN(TestUpdateSection)
