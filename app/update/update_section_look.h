#pragma once

#include <QColor>
#include <QString>

#include "app/host_controller/host_status.h"
#include "app/host_controller/host_update_info.h"
#include "app/l10n/host_l10n.h"
#include "state/async_value.h"
#include "theme/theme.h"
#include "update_block_look.h"
#include "update_run.h"

namespace proctyl {

// What the update section shows: the version and free-disk lines, and the block below them.
struct UpdateSectionLook {
    UpdateSectionFields fields;
    QString versionLine;
    bool hasDiskLine = false;
    QString diskText;
    // The disk line's colour: its tone's foreground, or the text style's own colour.
    QColor diskColor;
    // What that colour says, for screen readers ("" for the text style's own colour).
    QString diskDescription;
    UpdateBlockLook block;

    bool operator==(const UpdateSectionLook&) const = default;
};

// The section for the last status read, the update check and the update run, in the language of
// `l10n` and the colours of `theme`.
UpdateSectionLook updateSectionLook(const HostStatus& status,
                                    const state::AsyncValue<HostUpdateInfo>& check,
                                    const UpdateRunProgress& run, const HostL10n& l10n,
                                    const talvir::ui::TalvirTheme& theme);

}  // namespace proctyl
