/*
 * Chooses the one block the update section shows below its version and disk lines, and words it.
 * The first case that holds returns: an installed version, then a run in progress, then an offered
 * version, and last the check's own status text.
 */
#include "update_block_look.h"

#include "update_texts.h"

namespace proctyl {

UpdateBlockLook updateBlockLook(const HostL10n& l10n, const UpdateSectionFields& fields,
                                const state::AsyncValue<HostUpdateInfo>& check) {
    const bool checking = check.isLoading();
    if (fields.installedVersion)
        return {.block = UpdateBlock::Installed,
                .text = l10n.text("updateInstalled").arg(*fields.installedVersion),
                .checking = checking};
    if (fields.updating)
        return {.block = UpdateBlock::Updating,
                .text = fields.progressText.value_or(describeUpdateStep(l10n, std::nullopt)),
                .checking = checking};
    // An offer is tested before loading and failure, so a check that still carries one keeps it on
    // show while it runs again; only the checking flag changes.
    const std::optional<HostUpdateInfo>& info = check.value();
    if (info && info->available)
        return {.block = UpdateBlock::Available,
                .text = l10n.text("updateAvailable").arg(info->latest.value_or(QString())),
                .checking = checking};
    QString text;
    if (check.isLoading())
        text = l10n.text("updateChecking");
    else if (check.hasError())
        // The last check failed (a hung or unreadable tool): an older "latest" is no answer.
        text = l10n.text("updateCheckFailedWith").arg(l10n.updateCheckFailed());
    else if (info && info->error)
        text = l10n.text("updateCheckFailedWith").arg(*info->error);
    else
        text = l10n.text("updateUpToDate");
    return {.block = UpdateBlock::CheckResult, .text = text, .checking = checking};
}

}  // namespace proctyl
