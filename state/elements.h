/*
 * Runs a controller's build and keeps the outcome for its watchers, in one element for plain
 * values and in another for coroutines. Each element gives itself to its controller as the cell,
 * so a setState in the controller lands in state_ and goes out through notifyListeners. The plain
 * element finishes its build inside runBuild; the asynchronous one starts it there and checks
 * after the await that its scope is still the current one before it writes anything.
 */
#pragma once

#include <QCoroTask>
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

#include "container_core.h"
#include "notifier.h"
#include "retry_policy.h"

namespace state {

// The element of a holder with a plain value.
template <class N>
class NotifierElement final : public ElementBase, public StateCell<typename N::Value> {
public:
    using T = typename N::Value;

    NotifierElement(ContainerCore& core, const ProviderBase& provider, std::shared_ptr<N> notifier)
        : ElementBase(core, provider), notifier_(std::move(notifier)) {
        notifier_->attachCell(this);
    }
    // The controller is shared and may outlive the element, for example in a coroutine that holds
    // self(). Clearing the raw pointer makes its later setState calls do nothing and its state()
    // throw DisposedError.
    ~NotifierElement() override { notifier_->attachCell(nullptr); }

    const T& value() const {
        // An error wins over the value: after a failed rebuild state_ may still hold the result of
        // an earlier build, which must not pass for the current one.
        if (error_)
            std::rethrow_exception(error_);
        // Needs a finished build or a setCellState before it, since the optional starts empty.
        return *state_;
    }
    std::shared_ptr<N> notifier() const { return notifier_; }

    const T& cellState() const override { return value(); }
    void setCellState(T next) override {
        state_ = std::move(next);
        // Without this, value() would go on throwing the old build error although the controller
        // has set a new value.
        error_ = nullptr;
        notifyListeners();
    }

protected:
    void runBuild(const std::shared_ptr<BuildScope>& scope, bool) override {
        // The controller's ref() must answer for this build while build() runs; before the first
        // attach it throws DisposedError.
        notifier_->attachBuild(Ref(scope));
        try {
            state_ = notifier_->build(Ref(scope));
            error_ = nullptr;
        } catch (...) {
            // The exception is kept rather than passed on, so that the listeners below hear of a
            // failure too and meet it when they call value().
            error_ = std::current_exception();
        }
        notifyListeners();
    }
    void detachNotifier() override { notifier_->attachCell(nullptr); }

private:
    std::shared_ptr<N> notifier_;
    std::optional<T> state_;
    std::exception_ptr error_;
};

// The element of a holder with an asynchronous value. A build that is superseded never writes its
// outcome; a failed build is retried by the retry policy unless the data itself is at fault.
template <class N>
class AsyncNotifierElement final : public ElementBase,
                                   public StateCell<AsyncValue<typename N::Value>> {
public:
    using T = typename N::Value;

    AsyncNotifierElement(ContainerCore& core, const ProviderBase& provider,
                         std::shared_ptr<N> notifier)
        : ElementBase(core, provider), notifier_(std::move(notifier)) {
        notifier_->attachCell(this);
    }
    ~AsyncNotifierElement() override { notifier_->attachCell(nullptr); }

    const AsyncValue<T>& value() const { return state_; }
    std::shared_ptr<N> notifier() const { return notifier_; }

    const AsyncValue<T>& cellState() const override { return state_; }
    void setCellState(AsyncValue<T> next) override {
        state_ = std::move(next);
        notifyListeners();
    }

protected:
    void runBuild(const std::shared_ptr<BuildScope>& scope, bool retry) override {
        // Loading is the first read or a read asked for anew; an automatic retry goes on showing
        // the failure until a read succeeds.
        if (!retry) {
            state_ = state_.asLoading();
            notifyListeners();
        }
        notifier_->attachBuild(Ref(scope));
        QCoro::Task<T> task = notifier_->build(Ref(scope));
        // The coroutine gets the element weakly, so a slow build doesn't keep a discarded element
        // alive. It gets the controller strongly, because the build may still be running in that
        // object.
        awaitOutcome(std::static_pointer_cast<AsyncNotifierElement>(shared_from_this()), scope,
                     std::move(task), notifier_);
    }
    void detachNotifier() override { notifier_->attachCell(nullptr); }

private:
    static QCoro::Task<> awaitOutcome(std::weak_ptr<AsyncNotifierElement> weak,
                                      std::shared_ptr<BuildScope> scope, QCoro::Task<T> task,
                                      std::shared_ptr<N> keepAlive) {
        std::optional<T> value;
        std::exception_ptr error;
        try {
            value.emplace(co_await std::move(task));
        } catch (...) {
            error = std::current_exception();
        }
        auto self = weak.lock();
        // Errors are dropped here as well as values, so a superseded build can neither show its
        // failure nor schedule a retry.
        if (!self || !self->isCurrent(scope))
            co_return;
        if (value)
            self->succeeded(std::move(*value));
        else
            self->failed(scope, error);
        (void)keepAlive;
    }

    void succeeded(T value) {
        retries_ = 0;
        state_ = state_.withValue(std::move(value));
        notifyListeners();
    }

    void failed(const std::shared_ptr<BuildScope>& scope, std::exception_ptr error) {
        // Decided before the error is moved away in the next statement.
        const bool retry = !isDataFault(error) && retries_ < RetryPolicy::maxRetries;
        state_ = state_.withError(std::move(error));
        if (retry) {
            // With retries_ at 0 the wait is 200 ms, at 1 it is 400 ms, and from 5 to 9 it is 6400
            // ms; at 10 no timer is started and the error stays.
            const Duration delay = RetryPolicy::delayBefore(retries_);
            ++retries_;
            std::weak_ptr<ElementBase> weak = weak_from_this();
            // The timer belongs to the failed build's scope, so discarding that build cancels the
            // pending retry.
            Ref(scope).startTimer(delay, Duration::zero(), [weak] {
                if (auto self = std::static_pointer_cast<AsyncNotifierElement>(weak.lock()))
                    self->rebuild(false);
            });
        }
        notifyListeners();
    }

    std::shared_ptr<N> notifier_;
    AsyncValue<T> state_;
};

}  // namespace state
