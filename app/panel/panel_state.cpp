/*
 * Runs the panel's commands through the status holder and deals with their outcome. The buttons,
 * the switch and the confirmed stop all meet in control(), which refuses to start while busy;
 * controlEnded() receives the answer later. The busy flag is not set here but follows the commands
 * holder, which componentComplete() begins to watch, so a command started elsewhere blocks this
 * panel too.
 */
#include "panel_state.h"

#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/machine_holders.h"
#include "app/host_controller/panel_commands.h"
#include "app/l10n/l10n_providers.h"
#include "app/platform/failure_toast.h"
#include "app/platform/on_screen.h"

namespace proctyl {

PanelState::PanelState(QObject* parent) : QObject(parent) {}

void PanelState::componentComplete() {
    holders_.start(
        this, [this] { commandsChanged(); }, panelCommandsProvider);
}

void PanelState::commandsChanged() {
    const bool busy = holders_.container()->read(panelCommandsProvider).running();
    // A notice from the holder need not mean that running() changed; the views hear only of a real
    // change.
    if (busy == busy_)
        return;
    busy_ = busy;
    emit busyChanged();
}

void PanelState::control(const QString& command) {
    state::Container* container = holders_.container();
    if (!container || busy_)
        return;
    // A failure told before is about the command before this one.
    closeFailure(this);
    // The answer comes back only to a panel that still exists.
    QCoro::connect(container->notifier(hostStatusProvider)->control(command), this,
                   [this](std::optional<QString> failure) { controlEnded(std::move(failure)); });
}

void PanelState::restartServer() {
    control(QStringLiteral("restart"));
}

void PanelState::startServer() {
    control(QStringLiteral("start"));
}

void PanelState::switchAutostart() {
    state::Container* container = holders_.container();
    if (!container)
        return;
    const auto status = container->read(hostStatusProvider).value();
    // While no status is known this sends "enable".
    control(status && status->autostart ? QStringLiteral("disable") : QStringLiteral("enable"));
}

void PanelState::controlEnded(std::optional<QString> failure) {
    // The panel has left the screen: nothing more to show or do.
    if (!isOnScreen(this))
        return;
    // An empty `failure` means that the command succeeded. The checks are run again below in
    // either case.
    if (failure)
        showFailure(this, *failure);
    holders_.container()->invalidate(hostDoctorProvider);
}

void PanelState::confirmStop() {
    state::Container* container = holders_.container();
    if (!container)
        return;
    const auto l10n = container->read(hostL10nProvider);
    emit stopConfirmationRequested(l10n->text("stopDialogTitle"), l10n->text("stopDialogBody"),
                                   l10n->text("stopDialogKeep"), l10n->text("stopDialogConfirm"));
}

// The dialog can be answered long after it opened, so the screen is tested here and control()
// tests busy at this moment, not at the time of asking.
void PanelState::stopConfirmed() {
    if (isOnScreen(this))
        control(QStringLiteral("stop"));
}

}  // namespace proctyl
