#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "app/host_controller/host_check.h"
#include "app/l10n/host_l10n.h"
#include "state/async_value.h"
#include "theme/palette.h"

namespace proctyl {

// What the machine checks' row shows of the checks, folded or not.
struct MachineChecksRowLook {
    QString summary;
    // The foreground of the summary's tone.
    QColor summaryColor;
    // The row as a screen reader names it: its title, the summary and what its colour says.
    QString accessibleName;
    // The checks run now: "Check again" waits for them.
    bool checking = false;

    bool operator==(const MachineChecksRowLook&) const = default;
};

MachineChecksRowLook machineChecksRowLook(const state::AsyncValue<QList<HostCheck>>& checks,
                                          const HostL10n& l10n,
                                          const talvir::ui::TalvirPalette& palette);

}  // namespace proctyl
