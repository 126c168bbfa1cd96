#pragma once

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

private:
    QObject context_;
    QHash<TimerId, QTimer*> timers_;
    TimerId next_ = 1;
};

}  // namespace state
