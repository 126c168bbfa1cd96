#pragma once

#include <cmath>

#include <QJsonObject>
#include <QString>

#include "talvir/color/argb.h"

// The reference colours of seed #6D28D9 (tests/ui_kit/data), read once.
const QJsonObject& colorReference();

// "#AARRGGBB" to a colour.
talvir::color::Argb argbFromHexString(const QString& hex);

// A colour as "#AARRGGBB", for readable comparisons.
QString hexString(talvir::color::Argb argb);

// QCOMPARE for doubles within an absolute tolerance, printing both at full precision.
#define COMPARE_NEAR(actual, expected, tolerance)                        \
    do {                                                                 \
        const double actualValue_ = (actual);                            \
        const double expectedValue_ = (expected);                        \
        QVERIFY2(std::abs(actualValue_ - expectedValue_) <= (tolerance), \
                 qPrintable(QStringLiteral("%1 is %2, expected %3")      \
                                .arg(QStringLiteral(#actual))            \
                                .arg(actualValue_, 0, 'g', 17)           \
                                .arg(expectedValue_, 0, 'g', 17)));      \
    } while (false)
