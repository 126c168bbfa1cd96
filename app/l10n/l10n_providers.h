#pragma once

#include <memory>

#include "host_l10n.h"
#include "state/container.h"

namespace proctyl {

// The catalogue of the current language.
extern state::Provider<std::shared_ptr<const HostL10n>> hostL10nProvider;

}  // namespace proctyl
