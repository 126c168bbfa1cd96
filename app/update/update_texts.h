#pragma once

#include <QString>
#include <optional>

#include "app/host_cli/cli_result.h"
#include "app/l10n/host_l10n.h"

namespace proctyl {

// The progress line for a step of update-status.json (its "state") ("Updating…" for none or an
// unknown word).
QString describeUpdateStep(const HostL10n& l10n, const std::optional<QString>& step);

// The failure text for the last step that the outcome poll read; none after "done".
std::optional<QString> describeUpdateEnd(const HostL10n& l10n,
                                         const std::optional<QString>& lastStep);

// The failure text for the result of the "update" command; none for exit code 0.
std::optional<QString> describeUpdateFailure(const HostL10n& l10n, const CliResult& result);

}  // namespace proctyl
