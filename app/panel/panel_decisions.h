#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app/host_controller/host_status.h"

namespace proctyl {

// The panel's decisions, for its views: which cards show and what the status card shows.
class PanelDecisions : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Decisions)
    QML_SINGLETON

public:
    using QObject::QObject;

    // {setupCard, addressCard, mainCard}
    Q_INVOKABLE QVariantMap layout(const proctyl::HostStatus& status) const;
    // {state, titleKey, adviceKey, icon (icon-font name), colorRole, actions ("none",
    // "restartAndMore", "start")}
    Q_INVOKABLE QVariantMap statusCard(const proctyl::HostStatus& status) const;
    // The icon and its colour role of a check's level ("ok", "warn", "fail", anything else).
    Q_INVOKABLE QVariantMap checkIcon(const QString& level) const;
    // What a tone's colour says, in words of `language`, for screen readers ("" for none).
    Q_INVOKABLE QString toneWords(int tone, const QString& language) const;
};

}  // namespace proctyl
