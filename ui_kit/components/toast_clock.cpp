/*
 * Runs the toast timeout on a single-shot QTimer, with at most one callback pending.
 */
#include "toast_clock.h"

#include <QTimer>

namespace talvir::ui {

namespace {

class SystemToastClock final : public TalvirToastClock {
public:
    SystemToastClock() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The callback is moved out before it runs, so it may call start() again without its
            // new callback being cleared afterwards.
            if (auto callback = std::exchange(onTimeout_, nullptr))
                callback();
        });
    }

    void start(std::chrono::milliseconds delay, std::function<void()> onTimeout) override {
        onTimeout_ = std::move(onTimeout);
        timer_.start(delay);
    }

    void stop() override {
        timer_.stop();
        onTimeout_ = nullptr;
    }

private:
    QTimer timer_;
    std::function<void()> onTimeout_;
};

}  // namespace

std::unique_ptr<TalvirToastClock> makeSystemToastClock() {
    return std::make_unique<SystemToastClock>();
}

}  // namespace talvir::ui
