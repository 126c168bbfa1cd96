#include "update_section_state.h"

#include "app/platform/on_screen.h"

#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QQuickItem>
#include <QQuickWindow>

#include "app/host_cli/host_cli_provider.h"
#include "app/host_controller/machine_holders.h"
#include "app/l10n/l10n_providers.h"
#include "disk_line.h"
#include "page_on_top.h"
#include "state/qml_link.h"
#include "update_confirmation.h"
#include "version_line.h"

namespace proctyl {

static_assert(int(UpdateSectionState::Block::Available) == int(UpdateBlock::Available));

UpdateSectionState::UpdateSectionState(QObject* parent) : QObject(parent) {}

// Leaving the screen cancels the progress timer (progressTimer_); a run in progress notices
// through its QPointer and ends silently.
UpdateSectionState::~UpdateSectionState() = default;

void UpdateSectionState::componentComplete() {
    container_ = state::containerOf(this);
    if (!container_)
        return;
    checkWatch_ = container_->listen(hostUpdateProvider, [this] { rebuild(); });
    l10nWatch_ = container_->listen(hostL10nProvider, [this] { rebuild(); });
    if (QQuickItem* item = section()) {
        connect(item, &QQuickItem::windowChanged, this, &UpdateSectionState::watchSurroundings);
        watchSurroundings(item->window());
    }
    rebuild();
}

QQuickItem* UpdateSectionState::section() const {
    return qobject_cast<QQuickItem*>(parent());
}

void UpdateSectionState::setStatus(const HostStatus& status) {
    const bool different = !(status == status_);
    status_ = status;
    if (different)
        emit statusChanged();
    // Every new status is a new build of the section, also when nothing in it changed: that is
    // when a prompt held back by another page or a dialog gets its next chance.
    if (container_)
        rebuild();
}

// The prompt must notice when the page it stands on comes back on top, so the navigator's page
// changes and popups opening or closing in the window count as builds too.
void UpdateSectionState::watchSurroundings(QQuickWindow* window) {
    for (const auto& connection : surroundings_) disconnect(connection);
    surroundings_.clear();
    if (!window)
        return;
    if (QQuickOverlay* overlay = QQuickOverlay::overlay(window)) {
        surroundings_.push_back(connect(overlay, &QQuickItem::childrenChanged, this,
                                        &UpdateSectionState::surroundingsChanged));
    }
    if (QQuickItem* navigator = navigatorAbove(section())) {
        surroundings_.push_back(
            connect(navigator, SIGNAL(currentItemChanged()), this, SLOT(surroundingsChanged())));
    }
    if (container_)
        rebuild();
}

QVariant UpdateSectionState::progressText() const {
    return fields_.progressText ? QVariant(*fields_.progressText) : QVariant();
}

QVariant UpdateSectionState::installedVersion() const {
    return fields_.installedVersion ? QVariant(*fields_.installedVersion) : QVariant();
}

void UpdateSectionState::rebuild() {
    const auto l10n = container_->read(hostL10nProvider);
    const auto check = container_->read(hostUpdateProvider);
    versionLine_ = proctyl::versionLine(*l10n, status_);
    hasDiskLine_ = status_.diskFreeBytes.has_value();
    if (hasDiskLine_) {
        const DiskLine line = diskLine(*l10n, *status_.diskFreeBytes);
        diskText_ = line.text;
        diskTone_ = line.tone ? static_cast<int>(*line.tone) : -1;
    } else {
        diskText_.clear();
        diskTone_ = -1;
    }
    block_ = updateBlockView(*l10n, fields_, check);
    shown_ = check.value();
    emit changed();

    if (!check.hasValue() || !check.value()->available)
        return;
    pendingAsk_ = *check.value();
    if (askQueued_)
        return;
    askQueued_ = true;
    // After the frame: once the events queued now, this build's repaint among them, are handled.
    // Bound to this object, so it is dropped when the section has left the screen.
    QMetaObject::invokeMethod(
        this,
        [this] {
            askQueued_ = false;
            if (auto info = std::exchange(pendingAsk_, std::nullopt))
                askOnce(*info);
        },
        Qt::QueuedConnection);
}

void UpdateSectionState::askOnce(const HostUpdateInfo& info) {
    if (!info.available || !info.latest)
        return;
    if (fields_.updating || fields_.installedVersion)
        return;
    if (container_->read(hostUpdateAskedProvider) == info.latest)
        return;
    if (!pageOnTop(section()))
        return;
    // Recorded before the dialog opens: whatever the answer, this version is not asked again.
    container_->notifier(hostUpdateAskedProvider)->set(*info.latest);
    confirmAndUpdate(info);
}

QCoro::Task<> UpdateSectionState::confirmAndUpdate(HostUpdateInfo info) {
    const QPointer<UpdateSectionState> self(this);
    if (!container_)
        co_return;
    const auto l10n = container_->read(hostL10nProvider);
    UpdateDialogTexts texts = updateDialogTexts(*l10n, info, status_);
    const bool confirmed = co_await askUpdateConfirmation(section(), std::move(texts));
    if (!confirmed || !self || !isOnScreen(self))
        co_return;
    co_await update(std::move(info));
}

void UpdateSectionState::checkAgain() {
    if (container_)
        container_->invalidate(hostUpdateProvider);
}

void UpdateSectionState::updateShown() {
    if (shown_)
        confirmAndUpdate(*shown_);
}

void UpdateSectionState::reopenApp() {
    if (container_)
        container_->read(hostCliProvider)->relaunchApp();
}

}  // namespace proctyl
