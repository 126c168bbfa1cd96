/*
 * Hands a result or an exception from a test to the coroutines that wait for it, through state
 * shared by all copies of a completer. The outcome is stored before the waiters resume, and a wait
 * that begins afterwards does not suspend.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace testing_support {

// Work that a test finishes by hand: a coroutine awaiting `wait()` resumes, inline, when the test
// calls `complete` or `fail`.
template <class T>
class Completer {
public:
    Completer() : shared_(std::make_shared<Shared>()) {}

    void complete(T value) {
        shared_->value.emplace(std::move(value));
        finish();
    }
    void fail(std::exception_ptr error) {
        shared_->error = std::move(error);
        finish();
    }
    bool done() const { return shared_->done; }
    bool awaited() const { return shared_->awaited; }

    auto wait() const {
        struct Awaiter {
            std::shared_ptr<Shared> shared;
            bool await_ready() const noexcept { return shared->done; }
            void await_suspend(std::coroutine_handle<> handle) {
                shared->awaited = true;
                shared->waiters.push_back(handle);
            }
            T await_resume() const {
                if (shared->error)
                    std::rethrow_exception(shared->error);
                // Returns a copy, so several waiters, or a later wait, get the same value.
                return *shared->value;
            }
        };
        return Awaiter{shared_};
    }

private:
    struct Shared {
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
        bool done = false;
        bool awaited = false;
    };
    void finish() {
        shared_->done = true;
        // Moved out first, because a resumed coroutine runs inside this loop and may destroy the
        // completer; the loop then touches only its local list.
        auto waiters = std::move(shared_->waiters);
        for (auto handle : waiters) handle.resume();
    }
    std::shared_ptr<Shared> shared_;
};

}  // namespace testing_support
