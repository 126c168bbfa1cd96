#include "disk_line.h"

#include "host_bytes.h"

namespace proctyl {

DiskLine diskLine(const HostL10n& l10n, qint64 freeBytes) {
    using talvir::ui::TalvirTone;
    const bool low = freeBytes < diskLowBytes;
    const QString size = hostBytes(freeBytes, l10n.language());
    DiskLine line{l10n.text(low ? "diskFreeLow" : "diskFree").arg(size), std::nullopt};
    if (freeBytes < diskVeryLowBytes)
        line.tone = TalvirTone::Danger;
    else if (low)
        line.tone = TalvirTone::Warning;
    return line;
}

}  // namespace proctyl
