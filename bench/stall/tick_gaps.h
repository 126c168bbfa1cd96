#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace bench {

// A 1 ms timer on the UI thread: the largest gap between two of its ticks is the longest time
// the thread could not answer.
class TickGaps {
public:
    TickGaps();
    void start();
    void stop() { timer_.stop(); }
    double largestMs() const { return largestNs_ / 1e6; }
    // When the largest gap ended, in milliseconds after start().
    double largestEndedAtMs() const { return largestEndedNs_ / 1e6; }

private:
    QTimer timer_;
    QElapsedTimer sinceTick_;
    QElapsedTimer sinceStart_;
    qint64 largestNs_ = 0;
    qint64 largestEndedNs_ = 0;
};

}  // namespace bench
