#pragma once

#include <QCoroTask>
#include <memory>

#include "scheduler.h"

namespace state {

class ContainerCore;

// Waits `delay` on the clock of `container` and gives true. It holds the container weakly and
// ends early with false when the container ends meanwhile (or is gone already): a wait never
// outlives its container suspended, and its timer never outlives the wait.
QCoro::Task<bool> sleep(std::weak_ptr<ContainerCore> container, Duration delay);

}  // namespace state
