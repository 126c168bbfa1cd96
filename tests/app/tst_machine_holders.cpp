/*
 * Tests how the JSON of the machine checks and the update check is decoded, and how the providers
 * built on it start, repeat, fail and stop their runs. The decode tests call the JSON functions
 * directly; the others go through a state container whose tool is scripted and whose clock moves
 * when a test advances it, so hours pass at once and no process starts. Listening to a provider
 * starts its run, so a test that wants an immediate answer sets cli_->always before it listens. A
 * run without a scripted answer stays open, which the tests on stopping and time limits rely on.
 */
#include "tst_machine_holders.h"

#include <QTest>

#include "app/host_cli/cli_errors.h"
#include "app/host_cli/host_cli_provider.h"
#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/machine_holders.h"
#include "app/json/json_text.h"
#include "app/l10n/locale_controller.h"

using namespace std::chrono_literals;
using proctyl::HostCheck;
using proctyl::HostUpdateInfo;
using testing_support::ScriptedHostCli;

// Test data passes through Qt's metatype system, so this type must be known there before addColumn
// and QFETCH can use it.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Parses and decodes in one call, so an exception from either step reaches the caller;
// checksThatFailTheRead depends on that.
QList<HostCheck> checksOf(const QString& json) {
    return proctyl::hostChecksFromJson(proctyl::parseJsonObject(json, "test"));
}

// A data row accepts a value only in the exact type of its column. A bare std::nullopt or a string
// would not match, so none() and some() return the full optional type.
std::optional<QString> none() {
    return std::nullopt;
}
std::optional<QString> some(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

// The clock comes first because the scripted tool keeps its time by it and the container schedules
// on it.
void TestMachineHolders::init() {
    clock_ = std::make_shared<state::ManualScheduler>();
    cli_ = std::make_shared<ScriptedHostCli>(clock_.get());
    // Converted to the interface that the provider holds. It shares the object with cli_, so
    // whatever a test sets on cli_ is what the providers meet, and their runs appear in
    // cli_->runs.
    std::shared_ptr<proctyl::HostCli> cli = cli_;
    container_ = std::make_unique<state::Container>(
        clock_, testing_support::withEnglish({proctyl::hostCliProvider.overrideWithValue(cli)}));
}

void TestMachineHolders::cleanup() {
    // Ends the providers and their timers while the clock and the tool still exist. After a test
    // that has already reset the container this does nothing.
    container_.reset();
}

void TestMachineHolders::checksDecode_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<QStringList>("levels");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<std::optional<QString>>("firstDetail");
    QTest::addColumn<std::optional<QString>>("firstFix");
    // A row needs a value in each column, but with no checks there is no first one, so the last
    // two are not compared.
    QTest::newRow("empty") << R"({"checks": []})" << QStringList{} << QStringList{} << none()
                           << none();
    // Defaults: a missing level becomes "info", while a missing detail or fix stays without a
    // value instead of becoming an empty text.
    QTest::newRow("title only") << R"({"checks": [{"title": "Firewall"}]})" << QStringList{"info"}
                                << QStringList{"Firewall"} << none() << none();
    // The unknown key "summary" is ignored, and the checks keep the order of the array.
    QTest::newRow("full, in order")
        << R"({"checks": [{"id": "sleep", "level": "warn", "title": "Sleep", "detail": "Goes to sleep", "fix": "Turn sleep off"},
                         {"id": "port", "level": "ok", "title": "Port"}], "summary": 3})"
        << QStringList{"warn", "ok"} << QStringList{"Sleep", "Port"} << some("Goes to sleep")
        << some("Turn sleep off");
    // The title is a plain string, so null gives "", unlike detail and fix, where null gives no
    // value.
    QTest::newRow("nulls count as missing")
        << R"({"checks": [{"id": null, "level": null, "title": null, "detail": null, "fix": null}]})"
        << QStringList{"info"} << QStringList{""} << none() << none();
    // The level is neither lowercased nor replaced by "info" when it is not one of the usual
    // words.
    QTest::newRow("level kept as given")
        << R"({"checks": [{"level": "WARN"}]})" << QStringList{"WARN"} << QStringList{""} << none()
        << none();
}

void TestMachineHolders::checksDecode() {
    QFETCH(QString, json);
    QFETCH(QStringList, levels);
    QFETCH(QStringList, titles);
    QFETCH(std::optional<QString>, firstDetail);
    QFETCH(std::optional<QString>, firstFix);
    const auto checks = checksOf(json);
    QStringList gotLevels, gotTitles;
    for (const auto& check : checks) {
        gotLevels << check.level;
        gotTitles << check.title;
    }
    // Comparing whole lists checks the count and the order together with the texts.
    QCOMPARE(gotLevels, levels);
    QCOMPARE(gotTitles, titles);
    // first() must not be called on an empty list, which the "empty" row produces.
    if (!checks.isEmpty()) {
        QCOMPARE(checks.first().detail, firstDetail);
        QCOMPARE(checks.first().fix, firstFix);
    }
}

void TestMachineHolders::checksThatFailTheRead_data() {
    QTest::addColumn<QString>("json");
    // A missing list is an error, while an empty list is a valid answer with no checks.
    QTest::newRow("no checks") << R"({"ok": true})";
    QTest::newRow("checks not an array") << R"({"checks": {}})";
    QTest::newRow("element not an object") << R"({"checks": ["sleep"]})";
    // The type of each known field is checked, so one wrong id fails the whole list instead of
    // dropping that check.
    QTest::newRow("numeric id, never shown") << R"({"checks": [{"id": 7, "title": "Port"}]})";
    QTest::newRow("title as number") << R"({"checks": [{"title": 1}]})";
    QTest::newRow("fix as list") << R"({"checks": [{"fix": ["a"]}]})";
}

void TestMachineHolders::checksThatFailTheRead() {
    QFETCH(QString, json);
    QVERIFY_THROWS_EXCEPTION(proctyl::JsonTypeError, checksOf(json));
}

void TestMachineHolders::updateInfoDecode_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("available");
    QTest::addColumn<std::optional<QString>>("latest");
    QTest::newRow("available") << R"({"current": "1.4.2", "latest": "1.5.0", "available": true})"
                               << true << true << some("1.5.0");
    // Null counts as false here, but a value of another type, such as "yes" two rows below, is an
    // error.
    QTest::newRow("available null")
        << R"({"latest": "1.5.0", "available": null})" << true << false << some("1.5.0");
    QTest::newRow("empty") << "{}" << true << false << none();
    QTest::newRow("available as text") << R"({"available": "yes"})" << false << false << none();
    QTest::newRow("latest as number") << R"({"latest": 15})" << false << false << none();
}

void TestMachineHolders::updateInfoDecode() {
    QFETCH(QString, json);
    QFETCH(bool, valid);
    QFETCH(bool, available);
    QFETCH(std::optional<QString>, latest);
    // Parsed outside the throwing check below, so the expected JsonTypeError can come from
    // fromJson alone.
    const QJsonObject object = proctyl::parseJsonObject(json, "test");
    // For these rows the columns available and latest are fillers and are not compared.
    if (!valid) {
        QVERIFY_THROWS_EXCEPTION(proctyl::JsonTypeError, HostUpdateInfo::fromJson(object));
        return;
    }
    const auto info = HostUpdateInfo::fromJson(object);
    QCOMPARE(info.available, available);
    QCOMPARE(info.latest, latest);
}

void TestMachineHolders::doctorRunsWithoutLookingAtTheExitCode() {
    // Exit code 3 comes with readable JSON: the checks are still shown, because a tool that finds
    // a problem may report it through its code as well.
    cli_->always =
        ScriptedHostCli::result(3, R"({"checks": [{"level": "fail", "title": "Disk"}]})");
    // The handle keeps the provider watched. Without it the provider would be discarded together
    // with its result before the read below.
    auto watch = container_->listen(proctyl::hostDoctorProvider, [] {});
    const auto value = container_->read(proctyl::hostDoctorProvider);
    QVERIFY(value.hasValue());
    QCOMPARE(value.value()->first().level, QString("fail"));
    QCOMPARE(cli_->runs.front()->arguments, (QStringList{"doctor", "--json"}));
}

void TestMachineHolders::doctorWithTheToolMissingFails() {
    cli_->present = false;
    // A scripted answer may also be an exception: the run is recorded and then fails with it.
    cli_->always = std::make_exception_ptr(proctyl::CliStartError("no such file"));
    auto watch = container_->listen(proctyl::hostDoctorProvider, [] {});
    QVERIFY(container_->read(proctyl::hostDoctorProvider).hasError());
    QCOMPARE(cli_->runs.size(), std::size_t(1));  // it is run without testing for the tool first
}

void TestMachineHolders::doctorIsDiscardedWhenUnwatched() {
    cli_->always = ScriptedHostCli::result(0, R"({"checks": []})");
    auto watch = container_->listen(proctyl::hostDoctorProvider, [] {});
    // Dropping the last listener discards the provider, so listening again builds it anew and runs
    // the tool a second time instead of showing the old result.
    watch.reset();
    QVERIFY(!container_->exists(proctyl::hostDoctorProvider));
    watch = container_->listen(proctyl::hostDoctorProvider, [] {});
    QCOMPARE(cli_->runsOf("doctor").size(), std::size_t(2));
}

// Unlike the machine checks, the update check looks for the tool first. A missing tool gives an
// ordinary value that says so, and nothing is run.
void TestMachineHolders::updateWithTheToolMissingIsNotAnError() {
    cli_->present = false;
    auto watch = container_->listen(proctyl::hostUpdateProvider, [] {});
    const auto value = container_->read(proctyl::hostUpdateProvider);
    QVERIFY(!value.hasError());
    QCOMPARE(*value.value(), HostUpdateInfo::toolMissing());
    QVERIFY(cli_->runs.empty());
}

void TestMachineHolders::updateTextThatIsNotJsonFollowsTheLanguage() {
    // Exit code 0 with text that is not JSON gives a value carrying a translated message, not a
    // provider in error.
    cli_->always = ScriptedHostCli::result(0, "Network unreachable");
    auto watch = container_->listen(proctyl::hostUpdateProvider, [] {});
    QCOMPARE(container_->read(proctyl::hostUpdateProvider).value()->error,
             some("Could not check for a new version."));
    // The provider depends on the language, so changing it builds the provider again. That costs a
    // second run of the tool, and the new message is in the new language.
    container_->notifier(proctyl::hostLocaleProvider)->set("vi");
    QCOMPARE(container_->read(proctyl::hostUpdateProvider).value()->error,
             some("Chưa kiểm tra được bản mới."));
    QCOMPARE(cli_->runsOf("update").size(), std::size_t(2));
    QCOMPARE(cli_->runsOf("update").back()->arguments,
             (QStringList{"update", "--check", "--json"}));
}

void TestMachineHolders::updateOfTheWrongShapeIsAnError() {
    // This is valid JSON but not an object. That makes the provider fail, whereas text that is not
    // JSON at all becomes a message in the value.
    cli_->always = ScriptedHostCli::result(0, "[]");
    auto watch = container_->listen(proctyl::hostUpdateProvider, [] {});
    QVERIFY(container_->read(proctyl::hostUpdateProvider).hasError());
}

void TestMachineHolders::updateRunsAgainEverySixHours() {
    cli_->present = false;  // the timer starts even when the tool is missing
    auto watch = container_->listen(proctyl::hostUpdateProvider, [] {});
    // The first build has already found the tool missing and run nothing, so the runs counted from
    // here come from the timer.
    cli_->present = true;
    cli_->always = ScriptedHostCli::result(0, R"({"latest": "1.5.0", "available": true})");
    // At 5:59:59 there is no run, at 6:00:00 the first, and at 12:00:00 the second.
    clock_->advance(6h - 1s);
    QVERIFY(cli_->runs.empty());
    clock_->advance(1s);
    QCOMPARE(cli_->runs.size(), std::size_t(1));
    QVERIFY(container_->read(proctyl::hostUpdateProvider).value()->available);
    clock_->advance(6h);
    QCOMPARE(cli_->runs.size(), std::size_t(2));
}

// Nobody listens here, yet the value that was set is still there at the next read.
void TestMachineHolders::askedVersionIsRemembered() {
    QVERIFY(!container_->read(proctyl::hostUpdateAskedProvider));
    container_->notifier(proctyl::hostUpdateAskedProvider)->set("1.5.0");
    QCOMPARE(container_->read(proctyl::hostUpdateAskedProvider), some("1.5.0"));
}

// Closing the panel while the tool hangs must not leave its processes running: the readings are
// stopped (the scripted runs end like killed processes). A command is never cut short, since the
// server may be half way through it.
void TestMachineHolders::readsStillRunningStopWhenTheContainerEnds() {
    // No answer is scripted, so the three readings and the command all stay open: four runs.
    auto status = container_->listen(proctyl::hostStatusProvider, [] {});
    auto doctor = container_->listen(proctyl::hostDoctorProvider, [] {});
    auto update = container_->listen(proctyl::hostUpdateProvider, [] {});
    auto command = container_->notifier(proctyl::hostStatusProvider)->control("stop");
    QCOMPARE(cli_->runs.size(), std::size_t(4));
    for (const auto& run : cli_->runs) QVERIFY(!run->stopped);

    // The three watch handles are still held, so it is the end of the container that stops the
    // readings, not a lack of listeners.
    container_.reset();
    for (const char* reading : {"status", "doctor", "update"}) {
        QCOMPARE(cli_->runsOf(reading).size(), std::size_t(1));
        QVERIFY2(cli_->runsOf(reading).front()->stopped, reading);
    }
    const auto stop = cli_->runsOf("stop");
    QCOMPARE(stop.size(), std::size_t(1));
    QVERIFY(!stop.front()->stopped);
    // The command ends later; what it would do next finds the panel gone and does nothing.
    stop.front()->reply.complete(ScriptedHostCli::result(0));
    // With a living container the status would be read back after the command, which would be a
    // fifth run.
    QCOMPARE(cli_->runs.size(), std::size_t(4));
}

// Asked for anew, or no longer watched: the run still going is stopped, since nothing can show
// its result. Only the run of the current build goes on.
void TestMachineHolders::readingsStopWhenTheirResultCanNoLongerShow_data() {
    QTest::addColumn<QString>("reading");
    QTest::addColumn<bool>("unwatch");
    QTest::newRow("machine checks asked for anew") << "doctor" << false;
    QTest::newRow("machine checks no longer watched") << "doctor" << true;
    QTest::newRow("update check asked for anew") << "update" << false;
}

void TestMachineHolders::readingsStopWhenTheirResultCanNoLongerShow() {
    QFETCH(QString, reading);
    QFETCH(bool, unwatch);
    // The two providers have different types, so choosing between them needs the cast to their
    // common base. The reference avoids a copy.
    const state::ProviderBase& holder =
        reading == u"doctor" ? static_cast<const state::ProviderBase&>(proctyl::hostDoctorProvider)
                             : proctyl::hostUpdateProvider;
    auto watch = reading == u"doctor" ? container_->listen(proctyl::hostDoctorProvider, [] {})
                                      : container_->listen(proctyl::hostUpdateProvider, [] {});
    QCOMPARE(cli_->runsOf(reading).size(), std::size_t(1));
    if (unwatch) {
        watch.reset();
        // Stopping the watch must not start another run.
        QCOMPARE(cli_->runsOf(reading).size(), std::size_t(1));
    } else {
        // The provider is still watched, so each invalidation builds it again at once: one run
        // from listening and two from here make three, of which the last goes on.
        container_->invalidate(holder);
        container_->invalidate(holder);
        QCOMPARE(cli_->runsOf(reading).size(), std::size_t(3));
        QVERIFY(!cli_->runsOf(reading).back()->stopped);
    }
    QVERIFY(cli_->runsOf(reading).front()->stopped);
    if (!unwatch)
        QVERIFY(cli_->runsOf(reading).at(1)->stopped);
}

// A run still going after 60 s is stopped and fails like any failed read: the holder reports the
// error (no longer loading) and retries it.
void TestMachineHolders::readingsStopAtTheirLimit_data() {
    QTest::addColumn<QString>("reading");
    QTest::newRow("machine checks") << "doctor";
    QTest::newRow("update check") << "update";
}

void TestMachineHolders::readingsStopAtTheirLimit() {
    QFETCH(QString, reading);
    const bool doctor = reading == u"doctor";
    auto watch = doctor ? container_->listen(proctyl::hostDoctorProvider, [] {})
                        : container_->listen(proctyl::hostUpdateProvider, [] {});
    // Reads the container anew at each call, so the result belongs to the current clock time. Both
    // branches give the same pair of loading flag and error, although the value types of the
    // providers differ.
    const auto state = [&] {
        return doctor ? std::make_pair(container_->read(proctyl::hostDoctorProvider).isLoading(),
                                       container_->read(proctyl::hostDoctorProvider).error())
                      : std::make_pair(container_->read(proctyl::hostUpdateProvider).isLoading(),
                                       container_->read(proctyl::hostUpdateProvider).error());
    };
    // One millisecond before the limit the run must still be going; the next step lands exactly on
    // the limit.
    clock_->advance(proctyl::readingLimit - 1ms);
    QVERIFY(!cli_->runsOf(reading).front()->stopped);
    QVERIFY(state().first);
    clock_->advance(1ms);
    QVERIFY(cli_->runsOf(reading).front()->stopped);
    const auto [loading, error] = state();
    QVERIFY(!loading);
    QVERIFY_THROWS_EXCEPTION(proctyl::CliTimeoutException, std::rethrow_exception(error));
    // The retry comes 200 ms after the failure and starts the second run. While it is going the
    // holder does not go back to loading.
    clock_->advance(200ms);
    QCOMPARE(cli_->runsOf(reading).size(), std::size_t(2));
    QVERIFY(!state().first);
}

// These tests need an application object but no window, so they also run without a display.
QTEST_GUILESS_MAIN(TestMachineHolders)
