/*
 * Runs timers on a clock that stands still between calls: start and cancel only edit the map, and
 * callbacks run inside advance.
 */
#include "manual_scheduler.h"

namespace state {

Scheduler::TimerId ManualScheduler::start(Duration delay, Duration period,
                                          std::function<void()> fire) {
    const TimerId id = next_++;
    timers_.emplace(id, Timer{now_ + delay, period, std::move(fire)});
    return id;
}

void ManualScheduler::cancel(TimerId id) {
    timers_.erase(id);
}

void ManualScheduler::advance(Duration step) {
    const Duration target = now_ + step;
    // The search starts afresh after each callback, which may have added a timer due before the
    // target or cancelled one.
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            // The strict comparison lets the lowest id win among equal due times.
            if (it->second.due <= target &&
                (next == timers_.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == timers_.end())
            break;
        now_ = next->second.due;
        // Copy before firing: the callback may cancel or start timers.
        std::function<void()> fire = next->second.fire;
        // Rescheduled before firing, so the callback can cancel its own timer. With delay and
        // period 100, advance(250) fires at 100 and 200 and leaves 300 due.
        if (next->second.period > Duration::zero())
            next->second.due += next->second.period;
        else
            timers_.erase(next);
        fire();
    }
    now_ = target;
}

}  // namespace state
