#pragma once

#include <QDateTime>
#include <QTime>
#include <QTimeZone>
#include <functional>

#include "state/container.h"

namespace proctyl {

// The machine's clock for texts that tell a person when something happened: the instant now, and
// the time zone in which a person reads an instant (now, or one the host tool names). Tests give
// their own, in any zone.
struct LocalClock {
    std::function<QDateTime()> now;
    // The machine's zone; an invalid one (the system named none) reads as the C library's local
    // time.
    QTimeZone zone;

    // The time of day of `instant` in the zone.
    QTime timeOfDay(const QDateTime& instant) const;
    QTime timeOfDayNow() const { return timeOfDay(now()); }
};

extern state::Provider<LocalClock> localClockProvider;

}  // namespace proctyl
