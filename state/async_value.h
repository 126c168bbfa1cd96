#pragma once

#include <exception>
#include <optional>
#include <utility>

namespace state {

// The value of an asynchronous holder: loading, a value, or an error. An error or a new load
// keeps the previous value, so a screen can go on showing the last outcome.
template <class T>
class AsyncValue {
public:
    AsyncValue() = default;

    bool isLoading() const { return loading_; }
    bool hasValue() const { return value_.has_value(); }
    bool hasError() const { return static_cast<bool>(error_); }
    // Loading again while an earlier outcome is still held.
    bool isRefreshing() const { return loading_ && (hasValue() || hasError()); }
    const std::optional<T>& value() const { return value_; }
    const std::exception_ptr& error() const { return error_; }

    AsyncValue withValue(T value) const {
        AsyncValue next;
        next.value_ = std::move(value);
        next.loading_ = false;
        return next;
    }
    AsyncValue withError(std::exception_ptr error) const {
        AsyncValue next = *this;
        next.error_ = std::move(error);
        next.loading_ = false;
        return next;
    }
    AsyncValue asLoading() const {
        AsyncValue next = *this;
        next.loading_ = true;
        return next;
    }

private:
    std::optional<T> value_;
    std::exception_ptr error_;
    bool loading_ = true;
};

}  // namespace state
