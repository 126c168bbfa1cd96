#pragma once

#include <QString>
#include <optional>

#include "app/host_controller/host_update_info.h"
#include "app/l10n/host_l10n.h"
#include "state/async_value.h"

namespace proctyl {

// The fields of the update section's state that decide what it shows.
struct UpdateSectionFields {
    bool updating = false;
    std::optional<QString> progressText;
    std::optional<QString> installedVersion;
};

// The part of the update section below the version and disk lines; the first that applies.
enum class UpdateBlock {
    Installed,    // the installed notice and "Reopen app"
    Updating,     // the progress line
    CheckResult,  // the check's status text and the check button
    Available,    // "New version … is available." and "Update"
};

struct UpdateBlockLook {
    UpdateBlock block = UpdateBlock::CheckResult;
    QString text;
    // A check is running: the check button is disabled.
    bool checking = false;

    bool operator==(const UpdateBlockLook&) const = default;
};

UpdateBlockLook updateBlockLook(const HostL10n& l10n, const UpdateSectionFields& fields,
                                const state::AsyncValue<HostUpdateInfo>& check);

}  // namespace proctyl
