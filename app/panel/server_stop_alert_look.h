#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "app/l10n/host_l10n.h"
#include "server_stop_alert.h"
#include "status_card_look.h"

namespace proctyl {

// What the alert over the status card binds to: whether it shows and in which tone, its text in
// the interface language, and which of the status card's actions stands beside it.
struct ServerStopAlertLook {
    Q_GADGET
    QML_VALUE_TYPE(serverStopAlertLook)
    Q_PROPERTY(bool shown MEMBER shown CONSTANT)
    // Tone danger: the server stopped, or stopped answering.
    Q_PROPERTY(bool danger MEMBER danger CONSTANT)
    // Tone success: it runs again by itself.
    Q_PROPERTY(bool success MEMBER success CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    // The status card's "Restart exam server" or "Start exam server", beside a stop.
    Q_PROPERTY(bool restartShown MEMBER restartShown CONSTANT)
    Q_PROPERTY(bool startShown MEMBER startShown CONSTANT)
    // Read out once per stop: the text as it stood when the stop was seen, so neither a later
    // wording nor a new language says it again; empty while no stop is shown.
    Q_PROPERTY(QString announcement MEMBER announcement CONSTANT)

public:
    bool shown = false;
    bool danger = false;
    bool success = false;
    QString text;
    bool restartShown = false;
    bool startShown = false;
    QString announcement;

    bool operator==(const ServerStopAlertLook&) const = default;
};

// `card` is the status card's look for the latest status, whose action the alert offers.
ServerStopAlertLook serverStopAlertLook(const ServerStopAlert& alert, const HostL10n& l10n,
                                        const StatusCardLook& card);

}  // namespace proctyl
