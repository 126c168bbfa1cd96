#include "tick_gaps.h"

#include <algorithm>

namespace bench {

TickGaps::TickGaps() {
    timer_.setInterval(1);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        largestNs_ = std::max(largestNs_, sinceTick_.nsecsElapsed());
        sinceTick_.restart();
    });
}

void TickGaps::start() {
    largestNs_ = 0;
    sinceTick_.start();
    timer_.start();
}

}  // namespace bench
