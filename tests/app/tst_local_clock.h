#pragma once

#include <QObject>

// The time of day that a person reads from an instant, in the machine's time zone.
class TestLocalClock : public QObject {
    Q_OBJECT

private slots:
    void timeOfDayInTheZone_data();
    void timeOfDayInTheZone();
    void manualClockSaysItsTimeInItsZone();
};
