#pragma once

#include <QCoroTask>

namespace proctyl {

// Lets `task` run to its end with nobody waiting for it. A task that nobody awaits drops its
// failure unseen, so a failure is logged first, after `failureNote` ("The address could not be
// copied:").
void runDetached(QCoro::Task<> task, const char* failureNote);

}  // namespace proctyl
