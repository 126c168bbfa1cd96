#include "server_down_banner.h"

#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/server_condition.h"
#include "app/l10n/l10n_providers.h"
#include "app/platform/local_clock.h"

namespace proctyl {

ServerStopAlert nextServerDownBanner(const ServerStopAlert& shown,
                                     const std::optional<HostStatus>& latest, QTime localNow) {
    if (!latest)
        return shown;
    if (latest->answering())
        return {};
    const auto kind = serverConditionOf(*latest) == ServerCondition::NotResponding
                          ? ServerStopAlert::Kind::StoppedAnswering
                          : ServerStopAlert::Kind::Stopped;
    // Still down: the time stays that of the stop; the wording follows what the server does.
    return {.kind = kind, .at = shown.shown() ? shown.at : localNow, .sinceMs = 0};
}

ServerDownBannerState::ServerDownBannerState(QObject* parent) : QObject(parent) {}

void ServerDownBannerState::componentComplete() {
    holders_.start(
        this, [this] { update(); }, hostStatusProvider, hostL10nProvider);
}

void ServerDownBannerState::update() {
    state::Container& container = *holders_.container();
    const auto value = container.read(hostStatusProvider);
    // A read under way is no outcome yet; the same status again keeps the time of the stop.
    if (!value.isLoading())
        banner_ = nextServerDownBanner(banner_, value.hasError() ? std::nullopt : value.value(),
                                       container.read(localClockProvider).timeOfDayNow());
    text_ = serverStopAlertText(banner_, *container.read(hostL10nProvider));
    emit changed();
}

}  // namespace proctyl
