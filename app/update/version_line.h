#pragma once

#include <QString>

#include "app/host_controller/host_status.h"
#include "app/l10n/host_l10n.h"

namespace proctyl {

// "Version 1.4.2 (317)": the server's version, else the tool's, with the build when there is one.
QString versionLine(const HostL10n& l10n, const HostStatus& status);

}  // namespace proctyl
