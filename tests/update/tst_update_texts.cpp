/*
 * Checks the functions that turn sizes, exit codes, progress states and version numbers into the
 * sentences of the update feature, in English and Vietnamese. Each function is called directly
 * with plain values and its text compared, so there is no page, clock or running command. The
 * texts follow the course of an update: the dialog that offers it, the line while it runs, then
 * the failure told by the command itself or by the last state the poll has read. In the tables an
 * empty failure text means no failure, and an invalid QVariant means no value.
 */
#include "tst_update_texts.h"

#include <QTest>

#include "app/json/json_text.h"
#include "app/l10n/language_codes.h"
#include "app/update/host_bytes.h"
#include "app/update/update_confirmation.h"
#include "app/update/update_outcome.h"
#include "app/update/update_texts.h"

using proctyl::lookupHostL10n;

namespace {
// The rollback sentences are shared by two tests, since a rollback must read the same whether the
// command's error output or the last polled state tells of it.
const QString rolledBackEn = QStringLiteral(
    "The new version failed, so the server returned to the old version. Data is intact.");
const QString rolledBackVi =
    QString::fromUtf8("Bản mới gặp lỗi nên máy chủ đã tự quay về bản cũ, dữ liệu giữ nguyên.");
// The hint about the password prompt belongs to a failed command only. A poll that ends badly uses
// the shorter endFailed sentence without it.
const QString didNotRunEn = QStringLiteral(
    "The update did not run. If you just pressed Cancel at the password prompt, try again; the "
    "server stays on the old version.");
const QString endFailedEn =
    QStringLiteral("The update did not run; the server stays on the old version. Try again later.");
const QString endFailedVi =
    QString::fromUtf8("Chưa cập nhật được; máy chủ vẫn giữ nguyên bản cũ. Hãy thử lại sau.");
}  // namespace

// Below 2^30 bytes the text has whole MB, from there on GB with one decimal. The rows stand at the
// rounding points and at the change of unit.
void TestUpdateTexts::hostBytes_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("vietnamese");
    QTest::newRow("nothing") << qint64(0) << "0 MB"
                             << "0 MB";
    // 524288 is 2^19, exactly half a MB. It must give 1; rounding halves to the even number would
    // give 0. The next row, one byte less, does give 0.
    QTest::newRow("half a MB rounds up") << qint64(524288) << "1 MB"
                                         << "1 MB";
    QTest::newRow("just under half a MB") << qint64(524287) << "0 MB"
                                          << "0 MB";
    QTest::newRow("1.5 MB rounds away from zero") << qint64(1572864) << "2 MB"
                                                  << "2 MB";
    QTest::newRow("512 MB") << qint64(536870912) << "512 MB"
                            << "512 MB";
    // The unit is settled before rounding, so a value just under 2^30 becomes 1024 MB and does not
    // move on to 1.0 GB.
    QTest::newRow("one byte under 2^30") << qint64(1073741823) << "1024 MB"
                                         << "1024 MB";
    QTest::newRow("2^30") << qint64(1073741824) << "1.0 GB"
                          << "1,0 GB";
    QTest::newRow("one byte under 5 GB") << qint64(5368709119) << "5.0 GB"
                                         << "5,0 GB";
    QTest::newRow("5 GB") << qint64(5368709120) << "5.0 GB"
                          << "5,0 GB";
    QTest::newRow("ten billion") << qint64(10000000000) << "9.3 GB"
                                 << "9,3 GB";
    // 2^41 / 2^30 is 2048. GB is the largest unit, so big figures simply grow, without a mark
    // between the thousands.
    QTest::newRow("no thousands separator") << qint64(2199023255552) << "2048.0 GB"
                                            << "2048,0 GB";
}

void TestUpdateTexts::hostBytes() {
    QFETCH(qint64, bytes);
    QFETCH(QString, english);
    QFETCH(QString, vietnamese);
    QCOMPARE(proctyl::hostBytes(bytes, *proctyl::findLanguage("en")), english);
    // A made-up language shows that the mark and units are taken from the Language value and not
    // chosen by its code.
    QCOMPARE(proctyl::hostBytes(bytes, *proctyl::findLanguage("vi")), vietnamese);
    // The marks and units are the language's own, whatever they are.
    const proctyl::Language other{.code = "xx",
                                  .name = "Other",
                                  .toolLanguage = "en",
                                  .decimalMark = '\'',
                                  .megabytes = "Mo",
                                  .gigabytes = "Go"};
    // The expected text is derived from the English one: "5.0 GB" becomes "5'0 Go" and "512 MB"
    // becomes "512 Mo".
    QCOMPARE(proctyl::hostBytes(bytes, other),
             QString(english).replace(u'.', u'\'').replace("MB", "Mo").replace("GB", "Go"));
}

// The order of the cases matters: exit code 0 is success whatever stderr says, 75 comes next, then
// the rollback wording, and any other code in the rows ends in the general sentence.
void TestUpdateTexts::failureOfTheCommand_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrText");
    QTest::addColumn<QString>("failure");  // empty: none
    QTest::newRow("0, even with the rollback wording") << "en" << 0 << "Returned to 1.4.2"
                                                       << "";
    QTest::newRow("75 wins over the rollback wording")
        << "en" << 75 << "Returned to 1.4.2"
        << "An exam is open. Updates can only run when no exam is open.";
    QTest::newRow("75 in Vietnamese")
        << "vi" << 75 << ""
        << QString::fromUtf8("Đang có ca thi mở. Chỉ cập nhật được khi không còn ca thi nào.");
    QTest::newRow("English wording") << "en" << 1 << "Returned to version 1.4.2." << rolledBackEn;
    // Both wordings are recognised under either catalogue, because the language of the tool's
    // output need not be that of the panel. The catalogue decides only the language of the answer.
    QTest::newRow("Vietnamese wording, English catalogue")
        << "en" << 1 << QString::fromUtf8("Đã quay về bản 1.4.2.") << rolledBackEn;
    QTest::newRow("English wording, Vietnamese catalogue")
        << "vi" << 3 << "Returned to 1.4.2" << rolledBackVi;
    // The wording is matched with its letter case, so "returned" does not count as a rollback and
    // the general sentence is used.
    QTest::newRow("letter case counts") << "en" << 1 << "returned to 1.4.2" << didNotRunEn;
    QTest::newRow("refused password prompt")
        << "en" << 1 << "The operation was canceled by the user." << didNotRunEn;
    // Neither 77 nor -1 has a sentence of its own at this point; both end in the general one, like
    // any other failed command.
    QTest::newRow("77 left over") << "en" << 77 << "" << didNotRunEn;
    QTest::newRow("killed") << "en" << -1 << "" << didNotRunEn;
}

void TestUpdateTexts::failureOfTheCommand() {
    QFETCH(QString, language);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrText);
    QFETCH(QString, failure);
    const auto text = proctyl::describeUpdateFailure(*lookupHostL10n(language),
                                                     proctyl::CliResult{exitCode, {}, stderrText});
    // Success comes back as nullopt and is turned into an empty string here to match the row's
    // empty column.
    QCOMPARE(text.value_or(QString()), failure);
}

// Only the exact word "done" is a success and only "rolledBack" has its own sentence. A poll that
// ends on any other state, or without having read one, has failed.
void TestUpdateTexts::endOfThePoll_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QVariant>("lastStep");  // invalid: none
    QTest::addColumn<QString>("failure");    // empty: none
    QTest::newRow("done") << "en" << QVariant("done") << "";
    QTest::newRow("rolledBack") << "en" << QVariant("rolledBack") << rolledBackEn;
    QTest::newRow("rolledBack, vi") << "vi" << QVariant("rolledBack") << rolledBackVi;
    QTest::newRow("failed") << "en" << QVariant("failed") << endFailedEn;
    // A step that is normal during the run is a failure here, because this function is asked only
    // about the last state once the polling is over.
    QTest::newRow("still installing") << "en" << QVariant("installing") << endFailedEn;
    QTest::newRow("Done is not done") << "en" << QVariant("Done") << endFailedEn;
    QTest::newRow("nothing read") << "en" << QVariant() << endFailedEn;
    QTest::newRow("nothing read, vi") << "vi" << QVariant() << endFailedVi;
}

void TestUpdateTexts::endOfThePoll() {
    QFETCH(QString, language);
    QFETCH(QVariant, lastStep);
    QFETCH(QString, failure);
    // An invalid QVariant becomes nullopt, which keeps "no state was read" apart from a state that
    // is an empty word.
    const std::optional<QString> state =
        lastStep.isValid() ? std::optional<QString>(lastStep.toString()) : std::nullopt;
    QCOMPARE(proctyl::describeUpdateEnd(*lookupHostL10n(language), state).value_or(QString()),
             failure);
}

// The four running steps have their own lines. Any other word, an end state or a different letter
// case included, and a missing state give the general "Updating…", so the line is never blank.
void TestUpdateTexts::progressLine_data() {
    QTest::addColumn<QVariant>("state");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("vietnamese");
    QTest::newRow("downloading") << QVariant("downloading")
                                 << QString::fromUtf8("Downloading the new version…")
                                 << QString::fromUtf8("Đang tải bản mới…");
    QTest::newRow("stopping") << QVariant("stopping")
                              << QString::fromUtf8("Stopping the server and backing up data…")
                              << QString::fromUtf8("Đang dừng máy chủ và sao lưu dữ liệu…");
    QTest::newRow("installing") << QVariant("installing") << QString::fromUtf8("Installing…")
                                << QString::fromUtf8("Đang cài đặt…");
    QTest::newRow("verifying") << QVariant("verifying")
                               << QString::fromUtf8("Checking the server after installing…")
                               << QString::fromUtf8("Đang kiểm tra máy chủ sau khi cài…");
    QTest::newRow("an end state") << QVariant("done") << QString::fromUtf8("Updating…")
                                  << QString::fromUtf8("Đang cập nhật…");
    QTest::newRow("another case") << QVariant("Installing") << QString::fromUtf8("Updating…")
                                  << QString::fromUtf8("Đang cập nhật…");
    QTest::newRow("none") << QVariant() << QString::fromUtf8("Updating…")
                          << QString::fromUtf8("Đang cập nhật…");
}

void TestUpdateTexts::progressLine() {
    QFETCH(QVariant, state);
    QFETCH(QString, english);
    QFETCH(QString, vietnamese);
    const std::optional<QString> value =
        state.isValid() ? std::optional<QString>(state.toString()) : std::nullopt;
    QCOMPARE(proctyl::describeUpdateStep(*lookupHostL10n("en"), value), english);
    QCOMPARE(proctyl::describeUpdateStep(*lookupHostL10n("vi"), value), vietnamese);
}

// A missing file, a missing key and a null state are all "no step yet" and give nullopt. Other
// keys in the object are ignored.
void TestUpdateTexts::stateOfAProgressFile() {
    using proctyl::progressStepOf;
    QCOMPARE(progressStepOf(std::nullopt), std::nullopt);
    QCOMPARE(progressStepOf(QJsonObject{{"from", "1.4.2"}}), std::nullopt);
    QCOMPARE(progressStepOf(QJsonObject{{"state", QJsonValue::Null}}), std::nullopt);
    QCOMPARE(progressStepOf(QJsonObject{{"state", "installing"}, {"to", "1.5.0"}}),
             std::optional<QString>("installing"));
    // A state of another type throws and is neither dropped nor converted: 3 does not become "3",
    // and an object is not searched for a name.
    QVERIFY_THROWS_EXCEPTION(proctyl::JsonTypeError, progressStepOf(QJsonObject{{"state", 3}}));
    QVERIFY_THROWS_EXCEPTION(proctyl::JsonTypeError,
                             progressStepOf(QJsonObject{{"state", QJsonObject{{"name", "done"}}}}));
}

// The current version is taken from the check and, failing that, from the status. The first row
// has 1.4.1 in the check and 1.4.2 in the status to show which one wins.
void TestUpdateTexts::dialogTexts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QVariant>("current");
    QTest::addColumn<QVariant>("latest");
    QTest::addColumn<QVariant>("statusVersion");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("versions");
    QTest::newRow("from the check")
        << "en" << QVariant("1.4.1") << QVariant("1.5.0") << QVariant("1.4.2")
        << "Version 1.5.0 is available"
        << QString::fromUtf8("Current version 1.4.1 → new version 1.5.0");
    QTest::newRow("from the status")
        << "en" << QVariant() << QVariant("1.5.0") << QVariant("1.4.2")
        << "Version 1.5.0 is available"
        << QString::fromUtf8("Current version 1.4.2 → new version 1.5.0");
    // With no current version from either source the whole versions line is empty; the new version
    // alone is not shown there, though the title still names it.
    QTest::newRow("not known") << "en" << QVariant() << QVariant("1.5.0") << QVariant()
                               << "Version 1.5.0 is available"
                               << "";
    // A missing latest version leaves its place empty, hence the two spaces in the title and the
    // space at the end of the line.
    QTest::newRow("no latest") << "en" << QVariant("1.4.2") << QVariant() << QVariant()
                               << "Version  is available"
                               << QString::fromUtf8("Current version 1.4.2 → new version ");
    QTest::newRow("Vietnamese") << "vi" << QVariant("1.4.2") << QVariant("1.5.0") << QVariant()
                                << QString::fromUtf8("Đã có bản 1.5.0")
                                << QString::fromUtf8("Bản đang dùng 1.4.2 → bản mới 1.5.0");
}

void TestUpdateTexts::dialogTexts() {
    QFETCH(QString, language);
    QFETCH(QVariant, current);
    QFETCH(QVariant, latest);
    QFETCH(QVariant, statusVersion);
    QFETCH(QString, title);
    QFETCH(QString, versions);
    // Maps the table's invalid QVariant to nullopt, so a version that is not known differs from
    // one that is an empty string.
    const auto optional = [](const QVariant& v) {
        return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    proctyl::HostUpdateInfo info;
    info.current = optional(current);
    info.latest = optional(latest);
    info.available = true;
    proctyl::HostStatus status;
    status.version = optional(statusVersion);
    // It is set for every row, so the "not known" row proves that the dialog leaves it out, unlike
    // the section's version line, which does fall back to it.
    status.cliVersion = QStringLiteral("2.0.1");  // never the dialog's current version
    const auto texts = proctyl::updateDialogTexts(*lookupHostL10n(language), info, status);
    QCOMPARE(texts.title, title);
    QCOMPARE(texts.versions, versions);
    QCOMPARE(texts.later,
             language == u"vi" ? QString::fromUtf8("Để sau") : QStringLiteral("Later"));
    QCOMPARE(texts.updateNow,
             language == u"vi" ? QString::fromUtf8("Cập nhật ngay") : QStringLiteral("Update now"));
}

// No application object is created; the functions tested here work on plain values and need
// neither a window nor an event loop.
QTEST_APPLESS_MAIN(TestUpdateTexts)
