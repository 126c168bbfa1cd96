#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace state {

using Duration = std::chrono::milliseconds;

// Where holders take their timers and sleeps from. Production uses Qt timers; tests use a
// ManualScheduler so a 600-second poll runs in milliseconds.
class Scheduler {
public:
    using TimerId = std::uint64_t;

    virtual ~Scheduler() = default;

    // Calls `fire` after `delay`, then every `period` when `period` is positive.
    virtual TimerId start(Duration delay, Duration period, std::function<void()> fire) = 0;
    // Cancelling a timer that has fired (one-shot) or was cancelled already does nothing.
    virtual void cancel(TimerId id) = 0;
    // The time on this scheduler's clock, which only moves forward; it says nothing of the time of
    // day.
    virtual Duration now() const = 0;
};

// A timer that is cancelled when it goes out of scope. It holds its scheduler weakly: work that
// outlives its container (a read still waiting when the container ends) must not reach into it.
class ScopedTimer {
public:
    ScopedTimer() = default;
    ScopedTimer(std::weak_ptr<Scheduler> scheduler, Scheduler::TimerId id)
        : scheduler_(std::move(scheduler)), id_(id) {}
    ScopedTimer(ScopedTimer&& other) noexcept { *this = std::move(other); }
    ScopedTimer& operator=(ScopedTimer&& other) noexcept {
        reset();
        scheduler_ = std::move(other.scheduler_);
        id_ = other.id_;
        other.scheduler_.reset();
        return *this;
    }
    ~ScopedTimer() { reset(); }
    void reset() {
        if (auto scheduler = scheduler_.lock())
            scheduler->cancel(id_);
        scheduler_.reset();
    }

private:
    std::weak_ptr<Scheduler> scheduler_;
    Scheduler::TimerId id_ = 0;
};

}  // namespace state
