/*
 * Checks how a state container builds, rebuilds, retries and discards its holders, and how timers
 * and sleeps end, on a clock that moves when a test advances it. The providers live at namespace
 * scope and reach the running test's data through pointers and counters that init() sets anew. A
 * typical test listens first, because that starts the build, then completes or fails the build by
 * hand or advances the clock, and reads the outcome back. Completions and timers run inside those
 * calls, so the event loop is needed in just one sleep case.
 */
#include <QTest>
#include <memory>
#include <stdexcept>
#include <vector>

#include "state/container.h"
#include "state/manual_scheduler.h"
#include "state/sleep.h"
#include "support/completer.h"

using namespace std::chrono_literals;
using state::AsyncProvider;
using state::AsyncValue;
using state::Container;
using state::ManualScheduler;
using state::Provider;
using state::ProviderBase;
using state::Ref;
using testing_support::Completer;

namespace {

// A holder whose builds the test finishes by hand, one completer per build.
struct ScriptedBuilds {
    std::vector<Completer<int>> pending;
    int builds = 0;
    int disposed = 0;

    QCoro::Task<int> build(Ref ref) {
        ++builds;
        // Captures this, so the ScriptedBuilds must outlive the holders built from it.
        ref.onDispose([this] { ++disposed; });
        pending.emplace_back();
        // The copy shares its state with the element in pending and lives in the coroutine's
        // frame, so a later emplace_back may move the vector's elements while this build is
        // suspended.
        auto completer = pending.back();
        co_return co_await completer.wait();
    }
};

// The provider's lambda captures nothing and outlives each test, so it finds the current test's
// builds through this pointer.
ScriptedBuilds* scripted = nullptr;
AsyncProvider<int> scriptedProvider("scriptedProvider",
                                    [](Ref ref) { return scripted->build(std::move(ref)); });
AsyncProvider<int> scriptedAutoDispose(
    "scriptedAutoDispose", [](Ref ref) { return scripted->build(std::move(ref)); },
    ProviderBase::Lifetime::AutoDispose);

// Builds that fail the way the test says, recording when each build ran.
struct FailingBuilds {
    ManualScheduler* clock = nullptr;
    std::vector<long long> at;
    bool dataFault = false;
    int succeedFrom = -1;  // build index from which builds succeed; -1: never

    QCoro::Task<int> build(Ref) {
        // Counts the builds before this one, so the first has index 0. A successful build returns
        // its index, which tells the test which build produced the value.
        const int index = static_cast<int>(at.size());
        at.push_back(clock->now().count());
        if (succeedFrom >= 0 && index >= succeedFrom)
            co_return index;
        if (dataFault)
            throw state::DataFault("wrong type");
        throw std::runtime_error("tool failed");
    }
};

FailingBuilds* failing = nullptr;
AsyncProvider<int> failingProvider("failingProvider",
                                   [](Ref ref) { return failing->build(std::move(ref)); });

class Counter final : public state::Notifier<int> {
public:
    int build(Ref) override { return 0; }
    void increment() { setState(state() + 1); }
};
state::NotifierProvider<Counter> counterProvider("counterProvider",
                                                 [] { return std::make_shared<Counter>(); });
int doubledBuilds = 0;
Provider<int> doubledProvider("doubledProvider", [](Ref ref) {
    ++doubledBuilds;
    // watch, unlike a plain read from the container, ties this holder to the counter: a change
    // there runs this function again.
    return ref.watch(counterProvider) * 2;
});

int ticks = 0;
AsyncProvider<int> tickingProvider("tickingProvider", [](Ref ref) -> QCoro::Task<int> {
    // The timer belongs to the build that started it and ends with that build, so a rebuild starts
    // counting from its own time.
    ref.startTimer(5s, 5s, [] { ++ticks; });
    co_return 1;
});

}  // namespace

class TestStateContainer : public QObject {
    Q_OBJECT

private slots:
    // The counters at namespace scope keep their values between tests and must be zeroed here.
    // failing_.clock is a plain pointer into clock_, so it has to be set again whenever clock_ is
    // replaced.
    void init() {
        clock_ = std::make_shared<ManualScheduler>();
        container_ = std::make_unique<Container>(clock_);
        builds_ = ScriptedBuilds{};
        scripted = &builds_;
        failing_ = FailingBuilds{};
        failing_.clock = clock_.get();
        failing = &failing_;
        doubledBuilds = 0;
        ticks = 0;
    }
    // The container must end while builds_ is alive, because onDispose callbacks write to it. Left
    // to the destructor, the order would be wrong: builds_ is declared after container_ and so is
    // destroyed first.
    void cleanup() { container_.reset(); }

    void asyncValueGoesFromLoadingToValueAndTellsWatchers() {
        int changes = 0;
        auto watch = container_->listen(scriptedProvider, [&] { ++changes; });
        QVERIFY(container_->read(scriptedProvider).isLoading());
        QVERIFY(!container_->read(scriptedProvider).hasValue());
        builds_.pending.at(0).complete(7);
        const auto value = container_->read(scriptedProvider);
        QVERIFY(!value.isLoading());
        QCOMPARE(*value.value(), 7);
        // The completion is the one change reported; starting the build during listen does not
        // call the watcher.
        QCOMPARE(changes, 1);
    }

    void invalidationKeepsTheLastOutcomeAndDropsASupersededBuild() {
        auto watch = container_->listen(scriptedProvider, [] {});
        builds_.pending.at(0).complete(1);
        container_->invalidate(scriptedProvider);
        // The holder is watched, so invalidate disposes of the old build and starts the next one
        // before it returns.
        QCOMPARE(builds_.builds, 2);
        QCOMPARE(builds_.disposed, 1);
        auto during = container_->read(scriptedProvider);
        QVERIFY(during.isRefreshing());
        QCOMPARE(*during.value(), 1);

        container_->invalidate(scriptedProvider);  // build 2 is superseded by build 3
        // pending counts from 0, so index 2 is the third build and index 1 the superseded second
        // one. Finishing them in reverse order shows that the latest build wins, not the latest
        // completion.
        builds_.pending.at(2).complete(3);
        builds_.pending.at(1).complete(2);  // ends last, but must never be written
        QCOMPARE(*container_->read(scriptedProvider).value(), 3);
        QVERIFY(!container_->read(scriptedProvider).isLoading());
    }

    void errorKeepsThePreviousValue() {
        auto watch = container_->listen(scriptedProvider, [] {});
        builds_.pending.at(0).complete(5);
        container_->invalidate(scriptedProvider);
        builds_.pending.at(1).fail(std::make_exception_ptr(state::DataFault("bad")));
        const auto value = container_->read(scriptedProvider);
        QVERIFY(value.hasError());
        // The failed refresh leaves an error and the earlier 5 side by side, so a caller that
        // looks only at value() would not notice the failure.
        QCOMPARE(*value.value(), 5);
    }

    void failedBuildIsRetriedOnTheSchedule() {
        auto watch = container_->listen(failingProvider, [] {});
        clock_->advance(10min);
        // The first build, then ten retries 200 ms, 400 ms, ... apart, never more than 6.4 s.
        const std::vector<long long> expected{0,     200,   600,   1400,  3000, 6200,
                                              12600, 19000, 25400, 31800, 38200};
        // Each wait doubles until it reaches 6400 ms: 0 + 200 = 200, 200 + 400 = 600, 600 + 800 =
        // 1400, and so on to 6200 + 6400 = 12600. Four more steps of 6400 end at 38200. Ten
        // minutes are far longer than that, so an eleventh retry would show up here.
        QCOMPARE(failing_.at, expected);
        QVERIFY(container_->read(failingProvider).hasError());
        QCOMPARE(clock_->pendingTimers(), std::size_t(0));
    }

    void retriesStartAgainFromZeroAfterASuccess() {
        // Builds 0 and 1 fail, and build 2 succeeds at 600 ms with the value 2.
        failing_.succeedFrom = 2;
        auto watch = container_->listen(failingProvider, [] {});
        clock_->advance(1s);
        QCOMPARE(failing_.at, (std::vector<long long>{0, 200, 600}));
        QCOMPARE(*container_->read(failingProvider).value(), 2);

        failing_.succeedFrom = -1;
        container_->invalidate(failingProvider);
        clock_->advance(250ms);
        QCOMPARE(failing_.at.size(), std::size_t(5));
        // Build 3 runs at 1000 ms and its retry at 1200 ms. Had the earlier two failures still
        // counted, the wait would be 800 ms and no fifth build would fit into the 250 ms.
        QCOMPARE(failing_.at.back() - failing_.at[3], 200LL);
    }

    // Loading is the first read or one asked for anew; while a retry runs, the failure stays on
    // show (a screen would otherwise flip back to its loading text on every retry).
    void aRetryGoesOnShowingTheFailure() {
        std::vector<bool> loadingSeen;
        auto watch = container_->listen(scriptedProvider, [&] {
            loadingSeen.push_back(container_->read(scriptedProvider).isLoading());
        });
        QVERIFY(container_->read(scriptedProvider).isLoading());
        builds_.pending.at(0).fail(std::make_exception_ptr(std::runtime_error("tool failed")));
        clock_->advance(200ms);
        QCOMPARE(builds_.builds, 2);
        QVERIFY(!container_->read(scriptedProvider).isLoading());
        QVERIFY(container_->read(scriptedProvider).hasError());
        builds_.pending.at(1).fail(std::make_exception_ptr(std::runtime_error("tool failed")));
        clock_->advance(400ms);
        QCOMPARE(builds_.builds, 3);
        QVERIFY(!container_->read(scriptedProvider).isLoading());
        builds_.pending.at(2).complete(7);
        QCOMPARE(*container_->read(scriptedProvider).value(), 7);
        QVERIFY(!container_->read(scriptedProvider).hasError());
        // Two failures and one success make three calls of the watcher, and none of them found the
        // holder loading.
        QCOMPARE(loadingSeen, (std::vector<bool>{false, false, false}));

        // Unlike a retry, a rebuild that is asked for does show as loading, even though a value is
        // present.
        container_->invalidate(scriptedProvider);
        QVERIFY(container_->read(scriptedProvider).isLoading());
    }

    void aFaultOfTheDataIsNotRetried() {
        failing_.dataFault = true;
        auto watch = container_->listen(failingProvider, [] {});
        clock_->advance(10min);
        // A DataFault ends the matter after the first build, where another exception would have
        // led to ten retries in the same time.
        QCOMPARE(failing_.at.size(), std::size_t(1));
        QVERIFY(container_->read(failingProvider).hasError());
    }

    void holderDiscardedWhenUnwatchedStartsAfreshWhenWatchedAgain() {
        auto watch = container_->listen(scriptedAutoDispose, [] {});
        builds_.pending.at(0).complete(1);
        watch.reset();
        // The holder goes as soon as its last watch ends, without a turn of the event loop.
        QVERIFY(!container_->exists(scriptedAutoDispose));
        QCOMPARE(builds_.disposed, 1);

        watch = container_->listen(scriptedAutoDispose, [] {});
        QCOMPARE(builds_.builds, 2);
        QVERIFY(container_->read(scriptedAutoDispose).isLoading());
        // The old value 1 went with the discarded holder. This differs from invalidate, which
        // keeps the last value during the rebuild.
        QVERIFY(!container_->read(scriptedAutoDispose).hasValue());
    }

    void keptHolderSurvivesTheEndOfItsWatches() {
        auto watch = container_->listen(scriptedProvider, [] {});
        builds_.pending.at(0).complete(1);
        watch.reset();
        QVERIFY(container_->exists(scriptedProvider));
        QCOMPARE(*container_->read(scriptedProvider).value(), 1);
        QCOMPARE(builds_.builds, 1);
    }

    void watchingHolderIsRebuiltWhenTheWatchedOneChanges() {
        int seen = -1;
        auto watch =
            container_->listen(doubledProvider, [&] { seen = container_->read(doubledProvider); });
        QCOMPARE(container_->read(doubledProvider), 0);
        container_->notifier(counterProvider)->increment();
        QCOMPARE(seen, 2);
        // One build for the first listen and one for the increment; the reads in between add none.
        QCOMPARE(doubledBuilds, 2);
    }

    void timersOfADiscardedBuildStop() {
        auto watch = container_->listen(tickingProvider, [] {});
        clock_->advance(10s);
        QCOMPARE(ticks, 2);
        container_->invalidate(tickingProvider);  // a fresh 5-second timer starts now
        clock_->advance(4s);
        QCOMPARE(ticks, 2);
        clock_->advance(1s);
        // The fresh timer fires at 15 s. The old one would have been due at that moment too, so a
        // leftover timer would make this 4.
        QCOMPARE(ticks, 3);
        container_.reset();
        clock_->advance(20s);
        QCOMPARE(ticks, 3);
    }

    void overrideReplacesTheBuild() {
        Container container(clock_, {doubledProvider.overrideWithValue(42)});
        QCOMPARE(container.read(doubledProvider), 42);
        // The override belongs to this container alone and stands in for the build function, which
        // never runs.
        QCOMPARE(doubledBuilds, 0);
    }

    void watchEndedByAnotherWatcherIsNotCalled() {
        int secondCalls = 0;
        state::Subscription second;
        // Watchers are called in the order they were added, so this one ends the second before its
        // turn comes, in the middle of the same notification.
        auto first = container_->listen(scriptedProvider, [&] { second.reset(); });
        second = container_->listen(scriptedProvider, [&] { ++secondCalls; });
        builds_.pending.at(0).complete(1);
        QCOMPARE(secondCalls, 0);
    }

    void buildEndingAfterItsContainerIsGoneIsDropped() {
        auto watch = container_->listen(scriptedProvider, [] {});
        auto completer = builds_.pending.at(0);
        watch.reset();
        container_.reset();
        completer.complete(1);  // must not touch the freed holder
        // The single disposal came from the container's end, as this holder outlives its watches.
        // The late completion adds no other.
        QCOMPARE(builds_.disposed, 1);
    }

    // A sleep ends once: at its time on the container's clock, or early (false) when the container
    // ends first, so nothing stays suspended on a clock that is gone.
    void sleepEndsAtItsTimeOrWithItsContainer_data() {
        QTest::addColumn<int>("endAtMs");  // when the container ends; -1: it does not
        QTest::addColumn<bool>("elapsed");
        QTest::addColumn<long long>("endedAtMs");
        QTest::newRow("its time comes") << -1 << true << 2000LL;
        QTest::newRow("the container ends first") << 1500 << false << 1500LL;
        QTest::newRow("the container has already ended") << 0 << false << 0LL;
    }
    void sleepEndsAtItsTimeOrWithItsContainer() {
        QFETCH(int, endAtMs);
        QFETCH(bool, elapsed);
        QFETCH(long long, endedAtMs);
        // Empty while the sleep lasts, so the checks with !outcome ask whether it has ended, not
        // whether it returned false.
        std::optional<bool> outcome;
        long long endedAt = -1;
        auto clock = clock_;
        // The captures live in this lambda object, not in the coroutine's frame, so it must stay
        // alive until the coroutine has ended. The core is passed by value and is kept in the
        // frame.
        const auto sleeper = [&](std::weak_ptr<state::ContainerCore> core) -> QCoro::Task<> {
            outcome = co_await state::sleep(core, 2s);
            endedAt = clock->now().count();
        };
        if (endAtMs == 0) {
            const auto core = container_->weakCore();
            container_.reset();
            auto running = sleeper(core);
            // With the container gone beforehand, the sleep returns false within the call itself.
            QCOMPARE(outcome, std::optional<bool>(false));
            return;
        }
        auto running = sleeper(container_->weakCore());
        if (endAtMs > 0) {
            clock_->advance(std::chrono::milliseconds(endAtMs));
            QVERIFY(!outcome);
            container_.reset();
            QVERIFY(!outcome);  // not inside the container's end, but from the event loop
            // Running the event loop does not move the manual clock, so endedAt is still 1500.
            QTRY_VERIFY(outcome);
        } else {
            // Stops 1 ms short of the 2 s to pin the exact end.
            clock_->advance(1999ms);
            QVERIFY(!outcome);
            clock_->advance(1ms);
        }
        QCOMPARE(outcome, std::optional<bool>(elapsed));
        QCOMPARE(endedAt, endedAtMs);
        // Also covers the sleep cut short at 1500 ms, whose timer would otherwise wait until 2000
        // ms.
        QCOMPARE(clock_->pendingTimers(), std::size_t(0));
    }

private:
    std::shared_ptr<ManualScheduler> clock_;
    std::unique_ptr<Container> container_;
    ScriptedBuilds builds_;
    FailingBuilds failing_;
};

// The event loop that QTRY_VERIFY runs needs an application object, but no GUI.
QTEST_GUILESS_MAIN(TestStateContainer)
#include "tst_state_container.moc"
