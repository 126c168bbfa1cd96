/*
 * Times the gaps between timer ticks on the event loop and keeps the largest with its end.
 */
#include "tick_gaps.h"

#include <algorithm>

namespace bench {

TickGaps::TickGaps() {
    timer_.setInterval(1);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        const qint64 gap = sinceTick_.nsecsElapsed();
        if (gap > largestNs_) {
            largestNs_ = gap;
            largestEndedNs_ = sinceStart_.nsecsElapsed();
        }
        sinceTick_.restart();
    });
}

void TickGaps::start() {
    largestNs_ = 0;
    largestEndedNs_ = 0;
    // The wait for the first tick counts too; a gap still open at stop() goes unrecorded.
    sinceTick_.start();
    sinceStart_.start();
    timer_.start();
}

}  // namespace bench
