#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "theme/tone.h"

namespace talvir::ui {

// How long a toast stays: four seconds, or until the person closes it (its close button, Escape)
// or the program closes it.
enum class TalvirToastLength { Short, UntilClosed };

// Shows `message` as the toast of the application whose view holds `context` (any object of a
// QML view, or its window) and returns at once. Without a message host it only logs.
void showTalvirToast(QObject* context, const QString& message,
                     TalvirTone tone = TalvirTone::Success,
                     TalvirToastLength length = TalvirToastLength::Short);

// Closes the toast on screen for `context` if it is one that stays until closed; a short one
// keeps its time.
void closeLastingTalvirToast(QObject* context);

// The same from QML: TalvirToast.show(this, message[, TalvirTone.Danger[, untilClosed]]).
class TalvirToastSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TalvirToast)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void show(QObject* context, const QString& message,
                          int tone = static_cast<int>(TalvirTone::Success),
                          bool untilClosed = false) const;
};

}  // namespace talvir::ui
