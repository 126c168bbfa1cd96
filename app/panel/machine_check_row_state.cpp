#include "machine_check_row_state.h"

#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/machine_holders.h"
#include "app/host_controller/panel_commands.h"
#include "app/l10n/l10n_providers.h"

namespace proctyl {

// The list is both a member and a child: as a member it is destroyed first and leaves its parent's
// child list, so it is not deleted twice.
MachineCheckRowState::MachineCheckRowState(QObject* parent) : QObject(parent), checks_(this) {}

void MachineCheckRowState::componentComplete() {
    checks_.setColours(LookColours::of(this));
    if (!holders_.start(
            this, [this] { update(); }, hostDoctorProvider, hostL10nProvider))
        return;
    state::Container* container = holders_.container();
    statusWatch_ = container->listen(hostStatusProvider, [this] { statusChanged(); });
    statusChanged();
}

void MachineCheckRowState::statusChanged() {
    state::Container* container = holders_.container();
    const auto status = container->read(hostStatusProvider);
    // A command runs the checks again when it ends, and the states it passes through are its
    // steps; a failed read tells nothing of the server.
    if (status.hasError() || !status.hasValue() || container->read(panelCommandsProvider).running())
        return;
    const ServerCondition now = serverConditionOf(*status.value());
    if (!checkedFor_)
        checkedFor_ = now;
    else if (*checkedFor_ != now)
        container->invalidate(hostDoctorProvider);  // its run records the new state
}

void MachineCheckRowState::checkAgain() {
    if (holders_.container() && !look_.checking)
        holders_.container()->invalidate(hostDoctorProvider);
}

QString MachineCheckRowState::chevron() const {
    return expanded_ ? QStringLiteral("expand_less") : QStringLiteral("expand_more");
}

void MachineCheckRowState::toggle() {
    expanded_ = !expanded_;
    emit expandedChanged();
}

void MachineCheckRowState::update() {
    state::Container& container = *holders_.container();
    const auto checks = container.read(hostDoctorProvider);
    const auto l10n = container.read(hostL10nProvider);
    look_ = machineChecksRowLook(checks, *l10n, talvir::ui::TalvirPalette::of(this));
    checks_.replaceRows(checks.value().value_or(QList<HostCheck>()));
    // A run begins, whoever asked for it: it checks the server as the status now says it is.
    if (look_.checking) {
        const auto status = container.read(hostStatusProvider);
        if (status.hasValue() && !status.hasError())
            checkedFor_ = serverConditionOf(*status.value());
    }
    emit changed();
}

}  // namespace proctyl
