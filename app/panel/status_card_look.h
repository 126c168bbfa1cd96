#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QTime>
#include <optional>

#include "app/host_controller/host_status.h"
#include "app/l10n/host_l10n.h"
#include "look_colours.h"

namespace proctyl {

// What the card tells of besides the server's condition.
struct StatusCardActivity {
    // The command of the panel that runs ("start", "restart", "stop", "enable", "disable" or
    // "update"); empty while none runs. The card then says what it does, and offers nothing.
    QString command;
    // The update's step in words, while the update runs.
    QString updateStep;
    // The command has run longer than a command of the panel takes.
    bool takingLong = false;
    // The status reads fail since this local time: the condition shown is the last one read.
    std::optional<QTime> readFailedSince;
    // The last of them ran out of time.
    bool readTimedOut = false;
};

// How long a command of the panel runs before the card says that it takes longer than usual.
inline constexpr qint64 kCommandTakesLongMs = 60'000;

// What the status card's view binds to: the texts of the server's condition in the interface
// language, its icon in its colour, and which actions it offers; or, while a command runs, what
// it does.
struct StatusCardLook {
    Q_GADGET
    QML_VALUE_TYPE(statusCardLook)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString advice MEMBER advice CONSTANT)
    // Read out when the server's condition changes: the title, then the advice.
    Q_PROPERTY(QString announcement MEMBER announcement CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QColor iconColor MEMBER iconColor CONSTANT)
    // "Restart exam server" and the menu of more actions.
    Q_PROPERTY(bool restartShown MEMBER restartShown CONSTANT)
    // "Start exam server".
    Q_PROPERTY(bool startShown MEMBER startShown CONSTANT)
    // Either of them: the row of actions takes room.
    Q_PROPERTY(bool actionsShown MEMBER actionsShown CONSTANT)
    // A command runs: a progress indicator stands in place of the icon.
    Q_PROPERTY(bool working MEMBER working CONSTANT)
    // That the status shown could not be read again ("" while the reads succeed), in `noteColor`.
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(QColor noteColor MEMBER noteColor CONSTANT)

public:
    QString title;
    QString advice;
    QString announcement;
    QString icon;  // icon-font name
    QColor iconColor;
    bool restartShown = false;
    bool startShown = false;
    bool actionsShown = false;
    bool working = false;
    QString note;
    QColor noteColor;

    bool operator==(const StatusCardLook&) const = default;
};

// The status card for `status` and what runs meanwhile, in the language of `l10n`.
StatusCardLook statusCardLook(const HostStatus& status, const StatusCardActivity& activity,
                              const HostL10n& l10n, const LookColours& colours);

}  // namespace proctyl
