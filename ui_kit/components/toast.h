#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "theme/tone.h"

namespace talvir::ui {

// Shows `message` as the toast of the application whose view holds `context` (any object of a
// QML view, or its window) and returns at once. Without a message host it only logs.
void showTalvirToast(QObject* context, const QString& message,
                     TalvirTone tone = TalvirTone::Success);

// The same from QML: TalvirToast.show(this, message[, TalvirTone.Danger]).
class TalvirToastSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TalvirToast)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void show(QObject* context, const QString& message,
                          int tone = static_cast<int>(TalvirTone::Success)) const;
};

}  // namespace talvir::ui
