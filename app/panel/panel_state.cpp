/*
 * Sends the panel's server commands to the status notifier and tracks whether one is under way.
 * Restart, start, stop and the autostart switch all go through control(), which sets busy, and end
 * in controlEnded(), which clears it and shows a failure. The container is looked up when the
 * component completes; until then a command returns without effect.
 */
#include "panel_state.h"

#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/machine_holders.h"
#include "app/l10n/l10n_providers.h"
#include "app/platform/on_screen.h"
#include "components/toast.h"
#include "state/qml_link.h"

namespace proctyl {

PanelState::PanelState(QObject* parent) : QObject(parent) {}

void PanelState::componentComplete() {
    container_ = state::containerOf(this);
}

void PanelState::control(const QString& command) {
    if (!container_)
        return;
    setBusy(true);
    // The answer comes back only to a panel that still exists.
    QCoro::connect(container_->notifier(hostStatusProvider)->control(command), this,
                   [this](std::optional<QString> failure) { controlEnded(std::move(failure)); });
}

void PanelState::restartServer() {
    control(QStringLiteral("restart"));
}

void PanelState::startServer() {
    control(QStringLiteral("start"));
}

void PanelState::switchAutostart() {
    if (!container_)
        return;
    const auto status = container_->read(hostStatusProvider).value();
    // While no status is held the switch sends "enable"; "disable" needs a status that says
    // autostart is on.
    control(status && status->autostart ? QStringLiteral("disable") : QStringLiteral("enable"));
}

// `failure` is empty when the command succeeded, otherwise it holds the text for the toast.
void PanelState::controlEnded(std::optional<QString> failure) {
    // The panel has left the screen: nothing more to show or do.
    if (!isOnScreen(this))
        return;
    setBusy(false);
    if (failure)
        talvir::ui::showTalvirToast(this, *failure, talvir::ui::TalvirTone::Danger);
    // Reached after success and failure alike, so results from before the command are not kept.
    container_->invalidate(hostDoctorProvider);
}

void PanelState::confirmStop() {
    if (!container_)
        return;
    const auto l10n = container_->read(hostL10nProvider);
    emit stopConfirmationRequested(l10n->text("stopDialogTitle"), l10n->text("stopDialogBody"),
                                   l10n->text("stopDialogKeep"), l10n->text("stopDialogConfirm"));
}

void PanelState::stopConfirmed() {
    // The dialog can answer after the panel has gone; no stop is sent then.
    if (isOnScreen(this))
        control(QStringLiteral("stop"));
}

void PanelState::setBusy(bool busy) {
    if (busy == busy_)
        return;
    busy_ = busy;
    emit busyChanged();
}

}  // namespace proctyl
