#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "app/l10n/host_l10n.h"
#include "theme/tone.h"

namespace proctyl {

// Below this much free space the disk line adds its warning.
inline constexpr qint64 diskLowBytes = qint64(5) << 30;
// Below this much the line turns from the warning colour to the danger colour.
inline constexpr qint64 diskVeryLowBytes = qint64(1) << 30;

// The free-disk line of the update section: its text, and the tone whose foreground colours it
// (none: the text style's own colour).
struct DiskLine {
    QString text;
    std::optional<talvir::ui::TalvirTone> tone;

    bool operator==(const DiskLine&) const = default;
};

DiskLine diskLine(const HostL10n& l10n, qint64 freeBytes);

}  // namespace proctyl
