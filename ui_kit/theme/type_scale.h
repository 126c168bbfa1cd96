/*
 * Groups the kit's sixteen text styles into one value that C++ code copies and QML reads by
 * property name. build() produces a filled scale and scaled() derives a larger one from it, while
 * the theme carries the result and computes its component styles from it.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>

#include "text_style.h"

namespace talvir::ui {

// The kit's type scale in Inter.
class TalvirTypeScale {
    // CONSTANT means these properties have no change signal of their own. QML sees new styles when
    // the whole scale is replaced and TalvirThemeSingleton emits themeChanged.
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(talvir::ui::TalvirTextStyle displayLarge MEMBER displayLarge CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle displayMedium MEMBER displayMedium CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle displaySmall MEMBER displaySmall CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle headlineLarge MEMBER headlineLarge CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle headlineMedium MEMBER headlineMedium CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle headlineSmall MEMBER headlineSmall CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle titleLarge MEMBER titleLarge CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle titleMedium MEMBER titleMedium CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle titleSmall MEMBER titleSmall CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle bodyLarge MEMBER bodyLarge CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle bodyMedium MEMBER bodyMedium CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle bodySmall MEMBER bodySmall CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle labelLarge MEMBER labelLarge CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle labelMedium MEMBER labelMedium CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle labelSmall MEMBER labelSmall CONSTANT)
    Q_PROPERTY(talvir::ui::TalvirTextStyle buttonLabel MEMBER buttonLabel CONSTANT)

public:
    // Every style in `textColor` except bodySmall, which is secondary text in `mutedColor`.
    static TalvirTypeScale build(const QString& family, QColor textColor, QColor mutedColor);
    // Every style `factor` times larger.
    TalvirTypeScale scaled(qreal factor) const;

    // A default-constructed scale holds styles of size 0 with no family, so take one from build()
    // before drawing text with it. The members are public, and a program may replace single
    // styles, but component styles already computed from the scale don't follow such a change.
    TalvirTextStyle displayLarge;
    TalvirTextStyle displayMedium;
    TalvirTextStyle displaySmall;
    TalvirTextStyle headlineLarge;
    TalvirTextStyle headlineMedium;
    TalvirTextStyle headlineSmall;
    TalvirTextStyle titleLarge;
    TalvirTextStyle titleMedium;
    TalvirTextStyle titleSmall;
    TalvirTextStyle bodyLarge;
    TalvirTextStyle bodyMedium;
    TalvirTextStyle bodySmall;
    TalvirTextStyle labelLarge;
    TalvirTextStyle labelMedium;
    TalvirTextStyle labelSmall;
    TalvirTextStyle buttonLabel;

    // Compares every style member by member, with letter spacing and line height compared exactly,
    // so a tiny rounding difference makes two scales unequal. A new style member is included
    // automatically.
    friend bool operator==(const TalvirTypeScale&, const TalvirTypeScale&) = default;
};

}  // namespace talvir::ui
