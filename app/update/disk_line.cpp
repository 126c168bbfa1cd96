/*
 * Turns a free-space figure into its localised text and warning tone.
 */
#include "disk_line.h"

#include "host_bytes.h"

namespace proctyl {

DiskLine diskLine(const HostL10n& l10n, qint64 freeBytes) {
    using talvir::ui::TalvirTone;
    const bool low = freeBytes < diskLowBytes;
    const QString size = hostBytes(freeBytes, l10n.language());
    std::optional<TalvirTone> tone;
    // The smaller limit comes first: 512 MiB gives Danger, 3 GiB Warning, exactly 5 GiB no tone.
    if (freeBytes < diskVeryLowBytes)
        tone = TalvirTone::Danger;
    else if (low)
        tone = TalvirTone::Warning;
    return {.text = l10n.text(low ? "diskFreeLow" : "diskFree").arg(size), .tone = tone};
}

}  // namespace proctyl
