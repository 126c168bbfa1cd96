#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

#include "scheduler.h"

class QTimer;

namespace state {

// Timers of the Qt event loop, for the running program.
class QtScheduler final : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;
    TimerId start(Duration delay, Duration period, std::function<void()> fire) override;
    void cancel(TimerId id) override;
    Duration now() const override { return Duration(clock_.elapsed()); }

private:
    QObject context_;
    QElapsedTimer clock_;
    QHash<TimerId, QTimer*> timers_;
    TimerId next_ = 1;
};

}  // namespace state
