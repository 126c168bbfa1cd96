#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

namespace talvir::ui {

// Corner radii and the neutral line.
class TalvirShapes {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(qreal small MEMBER small CONSTANT)
    Q_PROPERTY(qreal medium MEMBER medium CONSTANT)
    Q_PROPERTY(qreal large MEMBER large CONSTANT)
    Q_PROPERTY(QColor lineColor MEMBER lineColor CONSTANT)
    Q_PROPERTY(qreal lineWidth MEMBER lineWidth CONSTANT)

public:
    // Buttons, text inputs, search bars, popup menus, snack bars, tooltips, chips.
    qreal small = 8;
    // Cards and the floating action button.
    qreal medium = 12;
    // Dialogs; bottom sheets at their top corners.
    qreal large = 16;
    QColor lineColor;
    qreal lineWidth = 1;

    friend bool operator==(const TalvirShapes&, const TalvirShapes&) = default;
};

}  // namespace talvir::ui
