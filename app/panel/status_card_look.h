#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>

#include "app/l10n/host_l10n.h"
#include "look_colours.h"
#include "status_card_view.h"

namespace proctyl {

// What the status card's view binds to: the state's texts in the interface language, its icon in
// its colour, and which actions it offers.
struct StatusCardLook {
    Q_GADGET
    QML_VALUE_TYPE(statusCardLook)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString advice MEMBER advice CONSTANT)
    // Read out when the server's state changes: the title, then the advice.
    Q_PROPERTY(QString announcement MEMBER announcement CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QColor iconColor MEMBER iconColor CONSTANT)
    // "Restart exam server" and the menu of more actions.
    Q_PROPERTY(bool restartShown MEMBER restartShown CONSTANT)
    // "Start exam server".
    Q_PROPERTY(bool startShown MEMBER startShown CONSTANT)
    // Either of them: the row of actions takes room.
    Q_PROPERTY(bool actionsShown MEMBER actionsShown CONSTANT)

public:
    QString title;
    QString advice;
    QString announcement;
    QString icon;  // icon-font name
    QColor iconColor;
    bool restartShown = false;
    bool startShown = false;
    bool actionsShown = false;

    bool operator==(const StatusCardLook&) const = default;
};

StatusCardLook statusCardLook(const StatusCardView& view, const HostL10n& l10n,
                              const LookColours& colours);

}  // namespace proctyl
