#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "components/toast_clock.h"

// A toast clock that moves only when the test says so. The test keeps the handle; the host owns
// the clock.
class ManualToastClock final : public talvir::ui::TalvirToastClock {
public:
    struct Handle {
        std::chrono::milliseconds now{0};
        std::chrono::milliseconds deadline{0};
        std::function<void()> onTimeout;

        void advance(std::chrono::milliseconds step) {
            now += step;
            if (onTimeout && now >= deadline)
                std::exchange(onTimeout, nullptr)();
        }
        bool pending() const { return static_cast<bool>(onTimeout); }
    };

    explicit ManualToastClock(std::shared_ptr<Handle> handle) : handle_(std::move(handle)) {}

    void start(std::chrono::milliseconds delay, std::function<void()> onTimeout) override {
        handle_->deadline = handle_->now + delay;
        handle_->onTimeout = std::move(onTimeout);
    }
    void stop() override { handle_->onTimeout = nullptr; }

private:
    std::shared_ptr<Handle> handle_;
};
