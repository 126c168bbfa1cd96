/*
 * Checks textScaleFor with a table of cases: scale_data names a value of the variable, a system
 * font size in points and the expected scale, and scale compares one row at a time.
 */
#include "tst_text_scale.h"

#include <QTest>

#include "app/platform/text_scale.h"

// TALVIR_TEXT_SCALE=nan made every text vanish: a value that is not a finite number from 1 to 3
// is ignored, and the system's font size decides as if the variable were unset.
void TestTextScale::scale_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<qreal>("systemPoints");
    QTest::addColumn<qreal>("scale");
    // An unset variable is passed as an empty string. The system's size then counts in relation to
    // 9 points: 13.5 / 9 gives 1.5, while 90 / 9 = 10 is held at 3 and 7 / 9 is raised to 1.
    QTest::newRow("unset, usual system font") << "" << 9.0 << 1.0;
    QTest::newRow("unset, larger system font") << "" << 13.5 << 1.5;
    QTest::newRow("unset, huge system font") << "" << 90.0 << 3.0;
    QTest::newRow("unset, small system font") << "" << 7.0 << 1.0;
    QTest::newRow("unset, system size unknown") << "" << -1.0 << 1.0;
    QTest::newRow("given") << "1.5" << 9.0 << 1.5;
    QTest::newRow("given, over the system's") << "2" << 13.5 << 2.0;
    QTest::newRow("given at the ends") << "3" << 9.0 << 3.0;
    // With 13.5 points the fallback is 1.5, which tells it apart from a plain reset to 1.
    QTest::newRow("nan") << "nan" << 13.5 << 1.5;
    QTest::newRow("NaN") << "NaN" << 9.0 << 1.0;
    QTest::newRow("inf") << "inf" << 9.0 << 1.0;
    QTest::newRow("-inf") << "-inf" << 9.0 << 1.0;
    QTest::newRow("too large") << "1e308" << 9.0 << 1.0;
    QTest::newRow("below 1") << "0.5" << 13.5 << 1.5;
    QTest::newRow("zero") << "0" << 9.0 << 1.0;
    QTest::newRow("negative") << "-2" << 9.0 << 1.0;
    QTest::newRow("not a number") << "large" << 9.0 << 1.0;
    QTest::newRow("system size not a number") << "" << qQNaN() << 1.0;
    QTest::newRow("system size infinite") << "" << qInf() << 1.0;
}

void TestTextScale::scale() {
    QFETCH(QString, variable);
    QFETCH(qreal, systemPoints);
    QFETCH(qreal, scale);
    QCOMPARE(proctyl::textScaleFor(variable, systemPoints), scale);
}

QTEST_GUILESS_MAIN(TestTextScale)
