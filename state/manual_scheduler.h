#pragma once

#include <map>
#include <utility>

#include "scheduler.h"

namespace state {

// A clock that moves only when a test says so. Due timers fire in order of their due time (and of
// creation for equal times), each with the clock set to its due time.
class ManualScheduler final : public Scheduler {
public:
    TimerId start(Duration delay, Duration period, std::function<void()> fire) override;
    void cancel(TimerId id) override;

    // Moves the clock forward by `step`, firing every timer that falls due on the way.
    void advance(Duration step);
    Duration now() const override { return now_; }
    // Timers that are still waiting (periodic ones count once).
    std::size_t pendingTimers() const { return timers_.size(); }

private:
    struct Timer {
        Duration due;
        Duration period;
        std::function<void()> fire;
    };
    std::map<TimerId, Timer> timers_;
    TimerId next_ = 1;
    Duration now_{0};
};

}  // namespace state
