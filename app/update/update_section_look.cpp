/*
 * Gathers the status, the update check and the run into one comparable value for the update
 * section. The run is first reduced to fields, and updateBlockLook chooses the block from those
 * same fields, so the two agree.
 */
#include "update_section_look.h"

#include "app/l10n/tone_words.h"
#include "disk_line.h"
#include "update_texts.h"
#include "version_line.h"

namespace proctyl {

UpdateSectionLook updateSectionLook(const HostStatus& status,
                                    const state::AsyncValue<HostUpdateInfo>& check,
                                    const UpdateRunProgress& run, const HostL10n& l10n,
                                    const talvir::ui::TalvirTheme& theme) {
    const UpdateSectionFields fields{
        .updating = run.running,
        .progressText =
            run.running ? std::optional(describeUpdateStep(l10n, run.step)) : std::nullopt,
        .installedVersion = run.installedVersion};
    // Zero free bytes still give a line; only a missing figure gives none.
    const std::optional<DiskLine> disk =
        status.diskFreeBytes ? std::optional(diskLine(l10n, *status.diskFreeBytes)) : std::nullopt;
    // No disk line and a line without a tone end alike: the body text's colour and an empty
    // description.
    const std::optional<talvir::ui::TalvirTone> tone = disk ? disk->tone : std::nullopt;
    return {.fields = fields,
            .versionLine = versionLine(l10n, status),
            .hasDiskLine = disk.has_value(),
            .diskText = disk ? disk->text : QString(),
            .diskColor = tone ? talvir::ui::TalvirPalette::of(theme).tone(*tone).foreground()
                              : theme.type.bodyMedium.color(),
            .diskDescription = tone ? toneWords(*tone, l10n) : QString(),
            .block = updateBlockLook(l10n, fields, check)};
}

}  // namespace proctyl
