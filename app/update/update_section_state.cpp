/*
 * Backs the update section: it turns the watched providers into one look, and the section's
 * actions into work on them. Once componentComplete has started the watch, a change runs rebuild,
 * which stores the look, signals it and hands any offer to the prompt. The prompt calls askOnce
 * when the section's page is on top, which leads through confirmAndUpdate to update, the path
 * updateShown takes too.
 */
#include "update_section_state.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "app/host_cli/host_cli_provider.h"
#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/machine_holders.h"
#include "app/host_controller/panel_commands.h"
#include "app/l10n/l10n_providers.h"
#include "app/platform/on_screen.h"
#include "theme/theme.h"
#include "update_confirmation.h"
#include "update_prompt.h"
#include "update_run.h"

namespace proctyl {

// A value added before Available in only one of the two enums stops the build here.
static_assert(int(UpdateSectionState::Block::Available) == int(UpdateBlock::Available));

UpdateSectionState::UpdateSectionState(QObject* parent) : QObject(parent) {}

// A run in progress goes on without the section.
UpdateSectionState::~UpdateSectionState() = default;

void UpdateSectionState::componentComplete() {
    const auto refresh = [this] { rebuild(); };
    // Every new status is a new build of the section, also when nothing in it changed: that is
    // when a prompt held back by another page or a dialog gets its next chance.
    if (!holders_.start(this, refresh, hostStatusProvider, hostUpdateProvider, hostL10nProvider,
                        updateRunProvider, panelCommandsProvider))
        return;
    prompt_ = new UpdatePrompt(
        section(), *holders_.container(), [this](const HostUpdateInfo& info) { askOnce(info); },
        this);
    // Comes after the prompt is made, so that an offer already known reaches it.
    rebuild();
}

QQuickItem* UpdateSectionState::section() const {
    // Null when the parent is not an item; the confirmation then answers no.
    return qobject_cast<QQuickItem*>(parent());
}

QVariant UpdateSectionState::progressText() const {
    const auto& text = look_.fields.progressText;
    return text ? QVariant(*text) : QVariant();
}

QVariant UpdateSectionState::installedVersion() const {
    const auto& version = look_.fields.installedVersion;
    return version ? QVariant(*version) : QVariant();
}

void UpdateSectionState::rebuild() {
    state::Container& container = *holders_.container();
    const auto status = container.read(hostStatusProvider);
    // Without a value, status_ keeps the last status read, so the lines do not go blank meanwhile.
    if (status.hasValue())
        status_ = *status.value();
    const auto l10n = container.read(hostL10nProvider);
    const auto check = container.read(hostUpdateProvider);
    commandRunning_ = container.read(panelCommandsProvider).running();
    look_ = updateSectionLook(status_, check, container.read(updateRunProvider), *l10n,
                              talvir::ui::TalvirTheme::of(this));
    shown_ = check.value();
    emit changed();

    // Passing none matters as well: it clears the offer the prompt still holds, so a withdrawn
    // version is not asked about.
    if (prompt_)
        prompt_->offer(check.hasValue() && check.value()->available ? check.value() : std::nullopt);
}

void UpdateSectionState::askOnce(const HostUpdateInfo& info) {
    state::Container* container = holders_.container();
    if (!container || !info.available || !info.latest)
        return;
    // While a command runs the question waits: no update may start then. It is not recorded, so
    // the next build asks.
    if (look_.fields.updating || look_.fields.installedVersion || commandRunning_)
        return;
    // Kept in a provider, not in this object, and compared by version: once 2.1 is recorded, 2.1
    // stops here while 2.2 would ask.
    if (container->read(hostUpdateAskedProvider) == info.latest)
        return;
    // Recorded before the dialog opens: whatever the answer, this version is not asked again.
    container->notifier(hostUpdateAskedProvider)->set(*info.latest);
    confirmAndUpdate(info);
}

// Takes info by value, since a rebuild may replace shown_ while the dialog is open.
QCoro::Task<> UpdateSectionState::confirmAndUpdate(HostUpdateInfo info) {
    const QPointer<UpdateSectionState> self(this);
    state::Container* container = holders_.container();
    if (!container)
        co_return;
    const auto l10n = container->read(hostL10nProvider);
    UpdateDialogTexts texts = updateDialogTexts(*l10n, info, status_);
    const bool confirmed = co_await askUpdateConfirmation(section(), std::move(texts));
    // The section may have gone during the dialog, so self is tested before any member is used
    // again.
    if (!confirmed || !self || !isOnScreen(self))
        co_return;
    co_await self->update(std::move(info));
}

QCoro::Task<> UpdateSectionState::update(HostUpdateInfo info) {
    state::Container* container = holders_.container();
    if (!container)
        co_return;
    QQuickItem* item = section();
    // Nothing of this object is used after this await, because the run can outlast the section.
    co_await container->notifier(updateRunProvider)
        ->run(std::move(info), status_.logDir,
              QPointer<QObject>(item ? static_cast<QObject*>(item->window()) : nullptr));
}

void UpdateSectionState::checkAgain() {
    if (holders_.container())
        holders_.container()->invalidate(hostUpdateProvider);
}

// Skips askOnce, so a version declined earlier can still be chosen, though the dialog asks again.
void UpdateSectionState::updateShown() {
    if (shown_)
        confirmAndUpdate(*shown_);
}

void UpdateSectionState::reopenApp() {
    if (holders_.container())
        holders_.container()->read(hostCliProvider)->relaunchApp();
}

}  // namespace proctyl
