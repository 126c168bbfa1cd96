/*
 * Supplies the time of day as a function held in a provider, so each call reads the clock afresh.
 */
#include "local_clock.h"

namespace proctyl {

state::Provider<LocalTimeNow> localTimeProvider("localTimeProvider",
                                                [](state::Ref) -> LocalTimeNow {
                                                    return [] { return QTime::currentTime(); };
                                                });

}  // namespace proctyl
