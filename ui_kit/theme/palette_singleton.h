/*
 * Makes the two palette factories callable from QML, where the palette type itself is anonymous;
 * the object holds no state of its own and each call forwards to the static function of
 * TalvirPalette.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

#include "palette.h"

namespace talvir::ui {

// TalvirPalette.light(color) and TalvirPalette.of(item) in QML.
class TalvirPaletteSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TalvirPalette)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE talvir::ui::TalvirPalette light(const QColor& primary) const {
        return TalvirPalette::light(primary);
    }
    Q_INVOKABLE talvir::ui::TalvirPalette of(QObject* context) const {
        return TalvirPalette::of(context);
    }
};

}  // namespace talvir::ui
