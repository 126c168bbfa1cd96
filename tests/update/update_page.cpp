/*
 * Drives the update section's demo page for tests. The constructor makes the UpdateTool, overrides
 * the host tool's provider with it and hands it the fixture's manual clock, all before show()
 * loads a page that queries the tool. From then on show, recheck, click and advance finish with
 * settle(), so a test reads the page after its queued work has run, while setStatus only swaps the
 * text for the next status run.
 */
#include "update_page.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>

#include "app/host_cli/host_cli_provider.h"
#include "app/host_controller/machine_holders.h"
#include "app/update/update_section_state.h"
#include "components/toast_host.h"
#include "support/language_overrides.h"

namespace update_testing {

ProgressLine::ProgressLine(proctyl::UpdateSectionState* state) {
    // Takes the present text first, because the signal reports only later changes.
    record(state);
    // The state is also the connection's context, so the connection ends with it; the lambda holds
    // this object's address, so the object must stay in place while the state can still signal.
    QObject::connect(state, &proctyl::UpdateSectionState::changed, state,
                     [this, state] { record(state); });
}

void ProgressLine::record(proctyl::UpdateSectionState* state) {
    if (state->block() != proctyl::UpdateSectionState::Block::Updating)
        return;
    // Only the last entry is compared, so texts A, A, B, A are kept as A, B, A.
    if (shown.isEmpty() || shown.last() != state->blockText())
        shown << state->blockText();
}

QJsonObject runningStatus() {
    return QJsonObject{{"installed", true},
                       {"running", true},
                       {"responding", true},
                       {"autostart", true},
                       {"version", "1.4.2"},
                       {"cliVersion", "1.4.2"},
                       {"build", "317"},
                       {"logDir", "/srv/exam/logs"},
                       {"diskFreeBytes", 10000000000.0}};
}

QString offering(const QString& latest) {
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"current", "1.4.2"}, {"latest", latest}, {"available", true}})
            .toJson(QJsonDocument::Compact));
}

UpdatePage::UpdatePage(const QString& language) {
    tool_ = std::make_shared<UpdateTool>();
    std::shared_ptr<proctyl::HostCli> cli = tool_;
    std::vector<state::Override> overrides{proctyl::hostCliProvider.overrideWithValue(cli)};
    for (auto& override : testing_support::languageOverrides(language))
        overrides.push_back(std::move(override));
    fixture_ = std::make_unique<testing_support::QmlViewFixture>(std::move(overrides));
    tool_->clock = &fixture_->clock();
    setStatus(runningStatus());
}

UpdatePage::~UpdatePage() = default;

bool UpdatePage::show() {
    if (!fixture_->show(QStringLiteral("UpdateDemoPage.qml"), {760, 640}))
        return false;
    // The toast host exists only once the page is loaded, and it is connected before settle() so
    // that toasts raised by the queued work are caught too.
    auto* host = root()->findChild<talvir::ui::TalvirToastHostBase*>();
    if (!host)
        return false;
    QObject::connect(host, &talvir::ui::TalvirToastHostBase::toastShown,
                     [this](const QString& message, int tone) {
                         toasts.append({message, tone});
                     });
    settle();
    return true;
}

void UpdatePage::setStatus(const QJsonObject& status) {
    tool_->statusJson = QString::fromUtf8(QJsonDocument(status).toJson(QJsonDocument::Compact));
}

void UpdatePage::recheck(const QString& json) {
    // The answer is replaced before the invalidation, since the new check reads checkJson when it
    // starts.
    tool_->checkJson = json;
    fixture_->container().invalidate(proctyl::hostUpdateProvider);
    settle();
}

proctyl::UpdateSectionState* UpdatePage::state() {
    // The lookup goes through the visible item, so a hidden section gives nullptr even if its
    // state object still exists.
    QQuickItem* section = find(QStringLiteral("update-section"));
    return section ? section->findChild<proctyl::UpdateSectionState*>() : nullptr;
}

QQuickItem* UpdatePage::find(const QString& objectName) {
    return fixture_->visibleItem(objectName);
}

QString UpdatePage::text(const QString& objectName) {
    QQuickItem* item = find(objectName);
    return item ? item->property("text").toString() : QString();
}

bool UpdatePage::click(const QString& objectName) {
    if (!fixture_->click(objectName))
        return false;
    settle();
    return true;
}

void UpdatePage::settle() {
    // Several rounds are needed because handling one call can queue another. Deferred deletions
    // are sent explicitly, as processEvents() alone leaves deleteLater() objects of this loop
    // level alive.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void UpdatePage::advance(state::Duration step) {
    fixture_->clock().advance(step);
    settle();
}

}  // namespace update_testing
