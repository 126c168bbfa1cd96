/*
 * Measures stalls of the event loop: each tick restarts the stopwatch and keeps the largest time
 * since the last.
 */
#include "responsiveness.h"

#include <algorithm>

namespace faults {

Responsiveness::Responsiveness() {
    timer_.setInterval(5);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout,
                     [this] { largestGapMs_ = std::max(largestGapMs_, sinceTick_.restart()); });
    sinceTick_.start();
    timer_.start();
}

}  // namespace faults
