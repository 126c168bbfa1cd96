#include "tst_local_clock.h"

#include <QTest>

#include "support/manual_local_clock.h"

using proctyl::LocalClock;

void TestLocalClock::timeOfDayInTheZone_data() {
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<QTime>("shown");
    const QDateTime winter(QDate(2027, 1, 3), QTime(3, 42), Qt::UTC);
    const QDateTime summer(QDate(2027, 7, 3), QTime(3, 42), Qt::UTC);
    QTest::newRow("UTC") << winter << QTimeZone::utc() << QTime(3, 42);
    QTest::newRow("seven hours east") << winter << QTimeZone(7 * 3600) << QTime(10, 42);
    QTest::newRow("five hours west, the day before")
        << winter << QTimeZone(-5 * 3600) << QTime(22, 42);
    QTest::newRow("half an hour off") << winter << QTimeZone(5 * 3600 + 1800) << QTime(9, 12);
    // A time the tool names with its own offset is read in the machine's zone.
    QTest::newRow("given at another offset")
        << QDateTime::fromString(QStringLiteral("2027-01-03T10:42:00+07:00"), Qt::ISODate)
        << QTimeZone(3600) << QTime(4, 42);
    // The zone's rules of that day, not its offset of today.
    const QTimeZone berlin("Europe/Berlin");
    if (berlin.isValid()) {
        QTest::newRow("Berlin in winter") << winter << berlin << QTime(4, 42);
        QTest::newRow("Berlin in summer") << summer << berlin << QTime(5, 42);
    }
}

void TestLocalClock::timeOfDayInTheZone() {
    QFETCH(QDateTime, instant);
    QFETCH(QTimeZone, zone);
    QFETCH(QTime, shown);
    const LocalClock clock{.now = [instant] { return instant; }, .zone = zone};
    QCOMPARE(clock.timeOfDay(instant), shown);
    QCOMPARE(clock.timeOfDayNow(), shown);
}

void TestLocalClock::manualClockSaysItsTimeInItsZone() {
    for (const QTimeZone& zone : {QTimeZone(7 * 3600), QTimeZone(-4 * 3600), QTimeZone::utc()}) {
        testing_support::ManualLocalClock manual(zone);
        manual.setTimeOfDay(QTime(10, 42));
        QCOMPARE(manual.clock().timeOfDayNow(), QTime(10, 42));
    }
    // Seven hours east by default: the instant itself is not that time in UTC.
    testing_support::ManualLocalClock manual;
    manual.setTimeOfDay(QTime(10, 42));
    QCOMPARE(manual.clock().now().toUTC().time(), QTime(3, 42));
}

QTEST_GUILESS_MAIN(TestLocalClock)
