#pragma once

#include <QString>
#include <optional>

#include "app/host_cli/cli_result.h"
#include "app/l10n/host_l10n.h"

namespace proctyl {

// The progress line for a state of update-status.json ("Updating…" for none or an unknown word).
QString describeUpdateState(const HostL10n& l10n, const std::optional<QString>& state);

// The failure text for the last state that the outcome poll read; none after "done".
std::optional<QString> describeUpdateEnd(const HostL10n& l10n,
                                         const std::optional<QString>& lastState);

// The failure text for the result of the "update" command; none for exit code 0.
std::optional<QString> describeUpdateFailure(const HostL10n& l10n, const CliResult& result);

}  // namespace proctyl
