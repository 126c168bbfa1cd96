#include "sleep.h"

#include <QObject>
#include <coroutine>
#include <functional>
#include <optional>
#include <stop_token>

#include "container_core.h"

namespace state {

namespace {

// One wait: its timer, its watch of the container's end and the coroutine to resume, once, at
// the timer's due time or after the container's end, whichever comes first. Every callback that
// can resume it is owned here, so none outlives it.
struct Wait {
    std::weak_ptr<ContainerCore> container;
    Duration delay;
    ScopedTimer timer;
    QObject context;  // a resume queued on it goes with the wait
    std::optional<std::stop_callback<std::function<void()>>> ending;
    std::coroutine_handle<> waiter;
    bool elapsed = false;

    void resume() {
        if (const auto handle = std::exchange(waiter, {}))
            handle.resume();
    }
};

// Copied by QCoro's await_transform, so it only shares its wait.
struct SleepAwaiter {
    std::shared_ptr<Wait> wait;

    bool await_ready() const {
        const auto core = wait->container.lock();
        return !core || core->endingToken().stop_requested();
    }
    void await_suspend(std::coroutine_handle<> waiter) {
        Wait* const w = wait.get();
        w->waiter = waiter;
        const auto core = w->container.lock();
        w->timer = core->scopedTimer(w->delay, Duration::zero(), [w] {
            w->elapsed = true;
            w->resume();
        });
        // The end of the container is asked for inside its destruction: the wait resumes from
        // the event loop afterwards, never in the middle of it.
        w->ending.emplace(core->endingToken(), [w] {
            QMetaObject::invokeMethod(
                &w->context, [w] { w->resume(); }, Qt::QueuedConnection);
        });
    }
    bool await_resume() const {
        wait->ending.reset();
        wait->timer.reset();
        return wait->elapsed;
    }
};

}  // namespace

QCoro::Task<bool> sleep(std::weak_ptr<ContainerCore> container, Duration delay) {
    auto wait = std::make_shared<Wait>();
    wait->container = std::move(container);
    wait->delay = delay;
    // A named awaiter: g++ 12 destroys a braced temporary inside co_await twice.
    SleepAwaiter awaiter{wait};
    co_return co_await awaiter;
}

}  // namespace state
