#pragma once

#include <QTime>
#include <functional>

#include "state/container.h"

namespace proctyl {

// The machine's local time of day, for texts that tell a person when something happened. Tests
// give their own.
using LocalTimeNow = std::function<QTime()>;
extern state::Provider<LocalTimeNow> localTimeProvider;

}  // namespace proctyl
