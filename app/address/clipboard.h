#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>

#include "state/container.h"

namespace proctyl {

// Puts `text` on the system clipboard as plain text; ends when it is there.
using CopyText = std::function<QCoro::Task<>(QString)>;
extern state::Provider<CopyText> hostClipboardProvider;

}  // namespace proctyl
