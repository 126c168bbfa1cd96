#include "server_stop_alert_look.h"

namespace proctyl {

ServerStopAlertLook serverStopAlertLook(const ServerStopAlert& alert, const HostL10n& l10n,
                                        const StatusCardLook& card) {
    const bool success = alert.kind == ServerStopAlert::Kind::RunsAgain;
    const bool danger = alert.shown() && !success;
    return {.shown = alert.shown(),
            .danger = danger,
            .success = success,
            .text = serverStopAlertText(alert, l10n),
            .restartShown = danger && card.restartShown,
            .startShown = danger && card.startShown,
            .announcement = {}};
}

}  // namespace proctyl
