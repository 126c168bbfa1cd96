#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace faults {

// A 5 ms timer on the UI thread from construction on: the largest gap between its ticks is the
// longest time the window could not have answered a click.
class Responsiveness {
public:
    Responsiveness();
    qint64 largestGapMs() const { return largestGapMs_; }

private:
    QTimer timer_;
    QElapsedTimer sinceTick_;
    qint64 largestGapMs_ = 0;
};

// The gap that still counts as answering at once. Generous for a debug build on a shared CI
// machine; a frozen window (a blocking wait, output decoded in a loop) stalls for seconds.
inline constexpr qint64 answeringGapMs = 250;

}  // namespace faults
