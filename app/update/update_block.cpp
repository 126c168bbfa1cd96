/*
 * Reduces the section's fields and the update check to one block and its text. The tests run in
 * order of precedence and the first match returns: an installed version hides a running update,
 * which hides an offer, which hides the check's own status.
 */
#include "update_block.h"

#include "update_texts.h"

namespace proctyl {

UpdateBlockView updateBlockView(const HostL10n& l10n, const UpdateSectionFields& fields,
                                const state::AsyncValue<HostUpdateInfo>& check) {
    UpdateBlockView view;
    view.checking = check.isLoading();
    if (fields.installedVersion) {
        view.block = UpdateBlock::Installed;
        view.text = l10n.text("updateInstalled").arg(*fields.installedVersion);
        return view;
    }
    if (fields.updating) {
        view.block = UpdateBlock::Updating;
        view.text = fields.progressText.value_or(describeUpdateState(l10n, std::nullopt));
        return view;
    }
    const std::optional<HostUpdateInfo>& info = check.value();
    // Tested before loading and error, so an offer the check still holds stays up while another
    // check runs or after one has failed.
    if (info && info->available) {
        view.block = UpdateBlock::Available;
        view.text = l10n.text("updateAvailable").arg(info->latest.value_or(QString()));
        return view;
    }
    view.block = UpdateBlock::CheckResult;
    if (check.isLoading())
        view.text = l10n.text("updateChecking");
    else if (check.hasError())
        // The last check failed (a hung or unreadable tool): an older "latest" is no answer.
        view.text = l10n.text("updateCheckFailedWith").arg(l10n.updateCheckFailed());
    else if (info && info->error)
        view.text = l10n.text("updateCheckFailedWith").arg(*info->error);
    else
        view.text = l10n.text("updateUpToDate");
    return view;
}

}  // namespace proctyl
