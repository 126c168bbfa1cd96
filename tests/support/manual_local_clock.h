#pragma once

#include <QDateTime>
#include <QTime>
#include <QTimeZone>
#include <memory>

#include "app/platform/local_clock.h"

namespace testing_support {

// The machine's clock in a test, set by hand to a time of day in a zone of the test's choosing:
// by default seven hours east of UTC, so that a time shown without the zone would not pass.
class ManualLocalClock {
public:
    explicit ManualLocalClock(QTimeZone zone = QTimeZone(7 * 3600))
        : zone_(std::move(zone)), now_(std::make_shared<QDateTime>()) {
        setTimeOfDay(QTime(10, 40));
    }

    // From now on the clock says `time` of 3 January 2027 in its zone.
    void setTimeOfDay(QTime time) { *now_ = QDateTime(QDate(2027, 1, 3), time, zone_).toUTC(); }

    proctyl::LocalClock clock() const {
        return {.now = [now = now_] { return *now; }, .zone = zone_};
    }
    state::Override override() const {
        return proctyl::localClockProvider.overrideWithValue(clock());
    }

private:
    QTimeZone zone_;
    std::shared_ptr<QDateTime> now_;
};

}  // namespace testing_support
