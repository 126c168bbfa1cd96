#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "async_value.h"
#include "errors.h"
#include "ref.h"

namespace state {

// Where a controller's state is kept: its holder's element, while the holder exists.
template <class S>
class StateCell {
public:
    virtual ~StateCell() = default;
    virtual const S& cellState() const = 0;
    virtual void setCellState(S state) = 0;
};

// The controller object of a holder. It lives as long as its holder's state; a coroutine of a
// controller holds `self()` so that it can end safely after the holder is gone.
class NotifierBase : public std::enable_shared_from_this<NotifierBase> {
public:
    virtual ~NotifierBase() = default;

    // Called by the holder's element; not for other code.
    void attachBuild(Ref ref) { ref_.emplace(std::move(ref)); }

protected:
    // The Ref of the current build.
    const Ref& ref() const {
        if (!ref_)
            throw DisposedError();
        return *ref_;
    }
    template <class Derived>
    std::shared_ptr<Derived> self() {
        return std::static_pointer_cast<Derived>(shared_from_this());
    }

private:
    std::optional<Ref> ref_;
};

template <class S>
class CellNotifier : public NotifierBase {
public:
    // Called by the holder's element; not for other code.
    void attachCell(StateCell<S>* cell) { cell_ = cell; }

protected:
    bool attached() const { return cell_ != nullptr; }
    const S& state() const {
        if (!cell_)
            throw DisposedError();
        return cell_->cellState();
    }
    // Replaces the holder's state and tells its watchers; ignored once the holder is gone.
    void setState(S next) {
        if (cell_)
            cell_->setCellState(std::move(next));
    }

private:
    StateCell<S>* cell_ = nullptr;
};

// A holder with a plain value, built synchronously and changed by its controller.
template <class T>
class Notifier : public CellNotifier<T> {
public:
    using Value = T;
    virtual T build(Ref ref) = 0;
};

// A holder with an asynchronous value (loading, a value, or an error).
template <class T>
class AsyncNotifier : public CellNotifier<AsyncValue<T>> {
public:
    using Value = T;
    virtual QCoro::Task<T> build(Ref ref) = 0;
};

}  // namespace state
