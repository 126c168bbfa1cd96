#include "machine_check_row_state.h"

#include "app/host_controller/machine_holders.h"
#include "app/l10n/l10n_providers.h"
#include "check_summary.h"
#include "state/qml_link.h"
#include "theme/tone.h"

namespace proctyl {

namespace {

talvir::ui::TalvirTone kitTone(SummaryTone tone) {
    switch (tone) {
        case SummaryTone::Success: return talvir::ui::TalvirTone::Success;
        case SummaryTone::Warning: return talvir::ui::TalvirTone::Warning;
        case SummaryTone::Danger: return talvir::ui::TalvirTone::Danger;
        case SummaryTone::Neutral: break;
    }
    return talvir::ui::TalvirTone::Neutral;
}

}  // namespace

MachineCheckRowState::MachineCheckRowState(QObject* parent) : QObject(parent), checks_(this) {}

void MachineCheckRowState::componentComplete() {
    container_ = state::containerOf(this);
    if (!container_) return;
    checksWatch_ = container_->listen(hostDoctorProvider, [this] { update(); });
    l10nWatch_ = container_->listen(hostL10nProvider, [this] { update(); });
    update();
}

void MachineCheckRowState::toggle() {
    expanded_ = !expanded_;
    emit expandedChanged();
}

void MachineCheckRowState::update() {
    const auto checks = container_->read(hostDoctorProvider);
    const CheckSummary summary = summarizeChecks(checks, *container_->read(hostL10nProvider));
    summary_ = summary.text;
    tone_ = static_cast<int>(kitTone(summary.tone));
    checks_.replaceRows(checks.value().value_or(QList<HostCheck>()));
    emit changed();
}

}  // namespace proctyl
