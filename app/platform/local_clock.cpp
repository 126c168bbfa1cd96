/*
 * Reads instants in the clock's zone and supplies the machine's clock.
 */
#include "local_clock.h"

namespace proctyl {

QTime LocalClock::timeOfDay(const QDateTime& instant) const {
    return (zone.isValid() ? instant.toTimeZone(zone) : instant.toLocalTime()).time();
}

state::Provider<LocalClock> localClockProvider("localClockProvider", [](state::Ref) {
    // The zone is read when the provider builds the clock; `now` asks the system at each call.
    return LocalClock{.now = [] { return QDateTime::currentDateTimeUtc(); },
                      .zone = QTimeZone::systemTimeZone()};
});

}  // namespace proctyl
