/*
 * Turns a stop alert into the flags and text its view binds to, leaving `announcement` at its
 * empty default.
 */
#include "server_stop_alert_look.h"

namespace proctyl {

ServerStopAlertLook serverStopAlertLook(const ServerStopAlert& alert, const HostL10n& l10n,
                                        const StatusCardLook& card) {
    ServerStopAlertLook look;
    look.shown = alert.shown();
    look.success = alert.kind == ServerStopAlert::Kind::RunsAgain;
    look.danger = look.shown && !look.success;
    look.text = serverStopAlertText(alert, l10n);
    // The note of running again offers no action, even when the card does.
    look.restartShown = look.danger && card.restartShown;
    look.startShown = look.danger && card.startShown;
    return look;
}

}  // namespace proctyl
