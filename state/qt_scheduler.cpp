/*
 * Gives each timer id a QTimer of the event loop; timers_ keeps it until its single shot fires or
 * it is cancelled.
 */
#include "qt_scheduler.h"

#include <QTimer>

namespace state {

QtScheduler::QtScheduler() {
    clock_.start();
}

QtScheduler::~QtScheduler() {
    for (QTimer* timer : std::as_const(timers_)) delete timer;
}

Scheduler::TimerId QtScheduler::start(Duration delay, Duration period, std::function<void()> fire) {
    const TimerId id = next_++;
    auto* timer = new QTimer(&context_);
    timer->setTimerType(Qt::PreciseTimer);
    // The first timeout comes after the delay; the handler then turns a periodic timer into a
    // repeating one.
    timer->setSingleShot(true);
    timer->setInterval(delay);
    QObject::connect(timer, &QTimer::timeout, &context_, [this, id, timer, period, fire] {
        if (period > Duration::zero()) {
            if (timer->isSingleShot()) {
                timer->setSingleShot(false);
                timer->setInterval(period);
                timer->start();
            }
        } else {
            // Forgotten before fire() runs, so a callback that cancels its own id finds nothing.
            timers_.remove(id);
            timer->deleteLater();
        }
        fire();
    });
    timers_.insert(id, timer);
    timer->start();
    return id;
}

void QtScheduler::cancel(TimerId id) {
    if (QTimer* timer = timers_.take(id)) {
        timer->stop();
        // Deletion waits for the event loop, as the caller may be this timer's own callback.
        timer->deleteLater();
    }
}

}  // namespace state
