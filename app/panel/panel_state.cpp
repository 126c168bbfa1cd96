#include "panel_state.h"

#include <QPointer>

#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/machine_holders.h"
#include "app/l10n/l10n_providers.h"
#include "app/platform/on_screen.h"
#include "components/toast.h"
#include "state/qml_link.h"

namespace proctyl {

PanelState::PanelState(QObject* parent) : QObject(parent) {}

void PanelState::componentComplete() { container_ = state::containerOf(this); }

void PanelState::control(const QString& command) {
    if (!container_) return;
    runControl(command);
}

QCoro::Task<> PanelState::runControl(QString command) {
    QPointer<PanelState> self(this);
    state::Container* container = container_;
    setBusy(true);
    const auto controller = container->notifier(hostStatusProvider);
    std::optional<QString> failure;
    try {
        failure = co_await controller->control(command);
    } catch (...) {
        // The tool could not be started at all. Telling the user is better than a panel that
        // stays disabled; the status read fails the same way and the page shows why.
        failure = container->read(hostL10nProvider)->controlFailed();
    }
    // The panel has left the screen: nothing more to show or do.
    if (!self || !isOnScreen(self)) co_return;
    setBusy(false);
    if (failure) talvir::ui::showTalvirToast(this, *failure, talvir::ui::TalvirTone::Danger);
    container->invalidate(hostDoctorProvider);
}

void PanelState::confirmStop() {
    if (!container_) return;
    const auto l10n = container_->read(hostL10nProvider);
    emit stopConfirmationRequested(l10n->text("stopDialogTitle"), l10n->text("stopDialogBody"),
                                   l10n->text("stopDialogKeep"), l10n->text("stopDialogConfirm"));
}

void PanelState::stopConfirmed() {
    if (isOnScreen(this)) control(QStringLiteral("stop"));
}

void PanelState::setBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    emit busyChanged();
}

}  // namespace proctyl
