#include "tst_status_holder.h"

#include <QTest>
#include <exception>
#include <memory>

#include "app/host_cli/cli_errors.h"
#include "app/host_cli/host_cli_provider.h"
#include "app/host_controller/host_status_controller.h"
#include "app/json/json_text.h"
#include "state/container.h"
#include "state/manual_scheduler.h"
#include "support/language_overrides.h"
#include "support/scripted_host_cli.h"

using namespace std::chrono_literals;
using proctyl::CliResult;
using proctyl::HostStatus;
using proctyl::hostStatusProvider;
using testing_support::ScriptedHostCli;
Q_DECLARE_METATYPE(proctyl::CliResult)

namespace {

const QString runningJson =
    QStringLiteral(R"({"installed": true, "running": true, "responding": true})");
const QString stoppedJson =
    QStringLiteral(R"({"installed": true, "running": false, "responding": false})");

CliResult ok(const QString& json) {
    return ScriptedHostCli::result(0, json);
}

// Rethrows the stored error to find its type. Catching by reference also matches types derived
// from E, which the timeout test relies on. The pointer must not be null, as
// std::rethrow_exception requires.
template <class E>
bool errorIs(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Gives the start of each run in milliseconds on the manual clock, in the order of the list.
std::vector<long long> startTimes(const std::vector<std::shared_ptr<ScriptedHostCli::Run>>& runs) {
    std::vector<long long> times;
    for (const auto& run : runs) times.push_back(run->startedAtMs);
    return times;
}

}  // namespace

void TestStatusHolder::init() {
    clock_ = std::make_shared<state::ManualScheduler>();
    // The fake tool gets a plain pointer to the clock, while the container shares its ownership.
    cli_ = std::make_shared<ScriptedHostCli>(clock_.get());
    // Converted to the interface type first, so the override holds a HostCli pointer and not one
    // to the fake.
    std::shared_ptr<proctyl::HostCli> cli = cli_;
    container_ = std::make_unique<state::Container>(
        clock_, testing_support::withEnglish({proctyl::hostCliProvider.overrideWithValue(cli)}));
}

// The subscription goes before the container it came from. Resetting an empty pointer does
// nothing, so a test may already have released them.
void TestStatusHolder::cleanup() {
    watch_.reset();
    container_.reset();
}

void TestStatusHolder::firstReadThenARefreshEveryFiveSecondsThatDoesNotWait() {
    watch();
    QVERIFY(value().isLoading() && !value().hasValue());
    auto runs = cli_->runsOf("status");
    QCOMPARE(runs.size(), std::size_t(1));
    QCOMPARE(runs[0]->arguments, (QStringList{"status", "--json"}));
    runs[0]->reply.complete(ok(runningJson));
    QVERIFY(value().value()->running);

    clock_->advance(5s);
    clock_->advance(5s);  // the refresh of the first tick is still running
    QCOMPARE(startTimes(cli_->runsOf("status")), (std::vector<long long>{0, 5000, 10000}));
    cli_->runsOf("status")[1]->reply.complete(ok(stoppedJson));
    QVERIFY(!value().value()->running);
    cli_->runsOf("status")[2]->reply.complete(ok(runningJson));
    QVERIFY(value().value()->running);
    QVERIFY(!value().isLoading());
}

void TestStatusHolder::readThatStartedEarlierNeverOverwritesANewerOne_data() {
    QTest::addColumn<int>("firstToEnd");  // 1: the older refresh, 2: the newer one
    QTest::addColumn<CliResult>("first");
    QTest::addColumn<CliResult>("second");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("failed");
    const CliResult failure = ScriptedHostCli::result(1);
    // The server was running at the first read.
    QTest::newRow("in the order they started")
        << 1 << ok(stoppedJson) << ok(runningJson) << true << false;
    QTest::newRow("the older ends last")
        << 2 << ok(stoppedJson) << ok(runningJson) << false << false;
    QTest::newRow("the older ends last, failed")
        << 2 << ok(stoppedJson) << failure << false << false;
    QTest::newRow("the newer failed, the older ends last")
        << 2 << failure << ok(stoppedJson) << true << true;
}

// Reads overlap (a tick does not wait for the last one), and the process of an older one can end
// after a newer one's: what it tells is older than what is shown. Left to overwrite, it showed a
// server stopped during an update as stopped after the update had started it again.
void TestStatusHolder::readThatStartedEarlierNeverOverwritesANewerOne() {
    QFETCH(int, firstToEnd);
    QFETCH(CliResult, first);
    QFETCH(CliResult, second);
    QFETCH(bool, running);
    QFETCH(bool, failed);
    watch();
    cli_->runsOf("status")[0]->reply.complete(ok(runningJson));
    clock_->advance(5s);
    clock_->advance(5s);
    const auto runs = cli_->runsOf("status");
    QCOMPARE(runs.size(), std::size_t(3));
    runs[firstToEnd]->reply.complete(first);
    runs[3 - firstToEnd]->reply.complete(second);
    QCOMPARE(value().value()->running, running);
    QCOMPARE(value().hasError(), failed);
}

void TestStatusHolder::firstReadOvertakenByARefreshKeepsTheRefreshsStatus() {
    watch();
    clock_->advance(5s);  // the first read still runs when the first tick's refresh starts
    const auto runs = cli_->runsOf("status");
    QCOMPARE(runs.size(), std::size_t(2));
    runs[1]->reply.complete(ok(runningJson));
    runs[0]->reply.complete(ok(stoppedJson));
    QVERIFY(!value().isLoading());
    QVERIFY(value().value()->running);
}

void TestStatusHolder::failedRefreshKeepsTheStatusAndTheNextSuccessRecovers() {
    // Replies are taken in order, one per read. The second carries the same JSON as the first, so
    // its exit code alone makes it fail.
    cli_->scripted = {ok(runningJson), ScriptedHostCli::result(1, runningJson), ok(stoppedJson)};
    watch();
    QVERIFY(value().value()->running);
    clock_->advance(5s);
    QVERIFY(value().hasError());
    QVERIFY(errorIs<proctyl::CliFailedException>(value().error()));
    QVERIFY(value().value()->running);  // the previous status is still held
    clock_->advance(5s);
    QVERIFY(!value().hasError());
    QVERIFY(!value().value()->running);
}

void TestStatusHolder::failedFirstReadIsRetriedWhileTheRefreshGoesOn() {
    // Each read fails, so two series overlap. The retry delay starts at 200 ms and doubles up to
    // 6.4 s, and each rebuild restarts the 5-second refresh. The build at 3.0 s is replaced at 6.2
    // s, before its first tick; the one at 6.2 s ticks at 11.2 s, before the retry at 12.6 s.
    // After 38.2 s the refresh runs alone, up to 58.2 s.
    cli_->always = ScriptedHostCli::result(1);
    watch();
    clock_->advance(60s);
    // Builds at 0, 0.2, 0.6, 1.4, 3.0, 6.2, 12.6, 19.0, 25.4, 31.8 and 38.2 s, each with a
    // fresh 5-second refresh timer; after the tenth retry only the refresh goes on.
    const std::vector<long long> expected{0,     200,   600,   1400,  3000,  6200,  11200,
                                          12600, 17600, 19000, 24000, 25400, 30400, 31800,
                                          36800, 38200, 43200, 48200, 53200, 58200};
    QCOMPARE(startTimes(cli_->runsOf("status")), expected);
    QVERIFY(value().hasError());
}

void TestStatusHolder::wrongTypeIsNotRetried() {
    cli_->always = ok(R"({"installed": "yes"})");
    watch();
    clock_->advance(12s);
    // A retry would show as a start at 200 ms; only the refresh ticks appear.
    QCOMPARE(startTimes(cli_->runsOf("status")), (std::vector<long long>{0, 5000, 10000}));
    QVERIFY(errorIs<proctyl::JsonTypeError>(value().error()));
}

void TestStatusHolder::outputThatIsNotJsonIsRetried() {
    // Unlike a wrong type, text that does not parse is tried again, here after the first retry
    // delay of 200 ms.
    cli_->scripted = {ok("Service not found"), ok(runningJson)};
    watch();
    QVERIFY(errorIs<proctyl::JsonSyntaxError>(value().error()));
    clock_->advance(200ms);
    QVERIFY(!value().hasError());
    QVERIFY(value().value()->running);
}

void TestStatusHolder::missingToolIsReportedWithoutRunningIt() {
    cli_->present = false;
    watch();
    QVERIFY(errorIs<proctyl::CliUnavailableException>(value().error()));
    // The absence is noticed before a run is started, so the fake records none.
    QVERIFY(cli_->runs.empty());
    cli_->present = true;
    cli_->always = ok(runningJson);
    // The first retry is due at 200 ms and finds the tool present.
    clock_->advance(200ms);
    QVERIFY(value().value()->running);
}

void TestStatusHolder::readOfASupersededBuildIsStoppedAndNeverWritten() {
    watch();
    cli_->runs[0]->reply.complete(ok(runningJson));
    clock_->advance(5s);  // a refresh starts and hangs
    auto hanging = cli_->runs[1];
    container_->invalidate(hostStatusProvider);
    // Its outcome can no longer be shown: the process is stopped, and what it gives is not taken.
    QVERIFY(hanging->stopped);
    QVERIFY(value().isRefreshing());
    hanging->reply.complete(ok(stoppedJson));  // belongs to the discarded build
    QVERIFY(value().value()->running);
    QVERIFY(value().isLoading());
    cli_->runs[2]->reply.complete(ok(stoppedJson));
    QVERIFY(!value().value()->running);
    QVERIFY(!value().isLoading());
}

void TestStatusHolder::invalidationStopsTheOldRefreshTimer() {
    cli_->always = ok(runningJson);
    watch();
    clock_->advance(3s);
    container_->invalidate(hostStatusProvider);
    clock_->advance(7s);
    // The first timer would have ticked at 5 s; the new one ticks at 8 s.
    QCOMPARE(startTimes(cli_->runsOf("status")), (std::vector<long long>{0, 3000, 8000}));
}

void TestStatusHolder::hungReadIsEndedAfterFifteenSeconds() {
    watch();
    auto first = cli_->runs[0];
    // Stops one millisecond short of the limit, to pin the boundary from both sides.
    clock_->advance(14999ms);
    QVERIFY(!first->stopped);
    QVERIFY(!value().hasError());
    clock_->advance(1ms);
    QVERIFY(first->stopped);
    QVERIFY(errorIs<proctyl::CliTimeoutException>(value().error()));
    // A timeout is also a failed command, so code that handles only the general type still catches
    // it.
    QVERIFY(errorIs<proctyl::CliFailedException>(value().error()));
}

void TestStatusHolder::hungRefreshIsEndedToo() {
    watch();
    cli_->runs[0]->reply.complete(ok(runningJson));
    clock_->advance(5s);
    auto hanging = cli_->runs[1];
    // The hung run began at 5 s and is ended at 20 s. Later refreshes started at 10 s or after, so
    // they have not reached their own limit.
    clock_->advance(15s);
    QVERIFY(hanging->stopped);
    QVERIFY(value().hasError());
    QVERIFY(value().value()->running);
}

void TestStatusHolder::control_data() {
    QTest::addColumn<int>("firstCode");
    // -1 means that no second run is expected.
    QTest::addColumn<int>("elevatedCode");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<bool>("elevated");
    QTest::newRow("done") << 0 << -1 << false << false;
    QTest::newRow("failed") << 1 << -1 << true << false;
    // Code 77 leads to one elevated run, whose own code then decides the result; a second 77 is a
    // plain failure.
    QTest::newRow("77 then 0") << 77 << 0 << false << true;
    QTest::newRow("77 then 1") << 77 << 1 << true << true;
    QTest::newRow("77 twice") << 77 << 77 << true << true;
}

void TestStatusHolder::control() {
    QFETCH(int, firstCode);
    QFETCH(int, elevatedCode);
    QFETCH(bool, failed);
    QFETCH(bool, elevated);
    cli_->scripted = {ok(runningJson)};
    watch();
    cli_->scripted = {ScriptedHostCli::result(firstCode)};
    if (elevatedCode >= 0)
        cli_->scripted.push_back(ScriptedHostCli::result(elevatedCode));

    std::optional<std::optional<QString>> outcome;
    auto task = container_->notifier(hostStatusProvider)->control("stop");
    task.then([&](std::optional<QString> message) { outcome = message; });
    // The answer waits for the status to be read back.
    QVERIFY(!outcome);
    auto statusRuns = cli_->runsOf("status");
    QCOMPARE(statusRuns.size(), std::size_t(2));
    statusRuns[1]->reply.complete(ok(stoppedJson));
    QVERIFY(outcome);
    QCOMPARE(outcome->has_value(), failed);
    if (failed)
        QVERIFY(outcome->value().startsWith("Stopping the exam server did not work. If "));
    QVERIFY(!value().value()->running);

    const auto stops = cli_->runsOf("stop");
    QCOMPARE(stops.size(), std::size_t(elevated ? 2 : 1));
    QVERIFY(!stops[0]->elevated);
    if (elevated)
        QVERIFY(stops[1]->elevated);
    for (const auto& run : stops) QCOMPARE(run->arguments, QStringList{"stop"});
}

// Lets a data column hold an exception pointer; it has to come before the first use as a column
// type.
Q_DECLARE_METATYPE(std::exception_ptr)

void TestStatusHolder::controlWhoseToolFailsToAnswerRefreshesNothing_data() {
    QTest::addColumn<std::exception_ptr>("failure");
    QTest::newRow("the tool cannot start")
        << std::make_exception_ptr(proctyl::CliStartError("cannot start"));
    QTest::newRow("its output is not UTF-8")
        << std::make_exception_ptr(proctyl::CliOutputEncodingError("not UTF-8"));
}

// The bridge's own failures are failures of the command like any other: the caller gets the
// failure text (and can stop being busy), and nothing that did not run is read back.
void TestStatusHolder::controlWhoseToolFailsToAnswerRefreshesNothing() {
    QFETCH(std::exception_ptr, failure);
    cli_->scripted = {ok(runningJson), failure};
    watch();
    std::optional<std::optional<QString>> outcome;
    bool threw = false;
    auto task = container_->notifier(hostStatusProvider)->control("start");
    task.then([&](std::optional<QString> message) { outcome = message; },
              [&](const std::exception&) { threw = true; });
    QVERIFY(!threw);
    QVERIFY(outcome && outcome->has_value());
    QVERIFY(outcome->value().startsWith("Starting the exam server did not work. If "));
    QCOMPARE(cli_->runsOf("status").size(), std::size_t(1));
}

// Starts the provider. The first run is recorded before this returns, so tests can use runs[0] at
// once.
void TestStatusHolder::watch() {
    watch_ = container_->listen(hostStatusProvider, [] {});
}

state::AsyncValue<HostStatus> TestStatusHolder::value() {
    return container_->read(hostStatusProvider);
}

// The pending run is kept in a local variable and outlives the container. The subscription, the
// container and the clock are released in that order before the reply arrives.
void TestStatusHolder::readEndingAfterItsContainerAndClockAreGone() {
    watch();
    auto pending = cli_->runs.at(0);
    watch_.reset();
    container_.reset();
    clock_.reset();  // the last owner of the scheduler was the container
    // The read resumes with nothing left to report to, and must not touch the freed clock.
    pending->reply.complete(ok(runningJson));
    QVERIFY(pending->reply.done());
}

QTEST_GUILESS_MAIN(TestStatusHolder)
