#pragma once

#include <QString>

namespace bundle_testing {

// Lays out at `bundle` only what an installation holds, copied from the built bundle: the runner,
// the embedding and plugins, the module with its assets, and the simulated tool.
bool layOutBundle(const QString& bundle);

}  // namespace bundle_testing
