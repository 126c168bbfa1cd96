#include "machine_check_row_state.h"

#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/machine_holders.h"
#include "app/host_controller/panel_commands.h"
#include "app/l10n/l10n_providers.h"
#include "app/l10n/tone_words.h"
#include "check_summary.h"
#include "theme/palette.h"

namespace proctyl {

namespace {

talvir::ui::TalvirTone kitTone(SummaryTone tone) {
    switch (tone) {
        case SummaryTone::Success:
            return talvir::ui::TalvirTone::Success;
        case SummaryTone::Warning:
            return talvir::ui::TalvirTone::Warning;
        case SummaryTone::Danger:
            return talvir::ui::TalvirTone::Danger;
        case SummaryTone::Neutral:
            break;
    }
    return talvir::ui::TalvirTone::Neutral;
}

}  // namespace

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
    const ServerState now = serverStateOf(*status.value());
    if (!checkedFor_)
        checkedFor_ = now;
    else if (*checkedFor_ != now)
        container->invalidate(hostDoctorProvider);  // its run records the new state
}

void MachineCheckRowState::checkAgain() {
    if (holders_.container() && !checking_)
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
    const CheckSummary summary = summarizeChecks(checks, *l10n);
    const talvir::ui::TalvirTone tone = kitTone(summary.tone);
    summary_ = summary.text;
    summaryColor_ = talvir::ui::TalvirPalette::of(this).tone(tone).foreground();
    accessibleName_ = l10n->text("checksTitle") + QStringLiteral(": ") + summary_ +
                      QStringLiteral(", ") + toneWords(tone, *l10n);
    checks_.replaceRows(checks.value().value_or(QList<HostCheck>()));
    checking_ = checks.isLoading();
    // A run begins, whoever asked for it: it checks the server as the status now says it is.
    if (checking_) {
        const auto status = container.read(hostStatusProvider);
        if (status.hasValue() && !status.hasError())
            checkedFor_ = serverStateOf(*status.value());
    }
    emit changed();
}

}  // namespace proctyl
