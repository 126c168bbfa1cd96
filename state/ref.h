#pragma once

#include <functional>
#include <memory>
#include <stop_token>

#include "element.h"
#include "scheduler.h"

namespace state {

class ProviderBase;
class Scheduler;

// What a build sees of its container: other holders, its own lifetime and the clock. A Ref stays
// valid to copy and hold after its build has been superseded; `mounted` then says false and the
// build's late outcome is dropped.
class Ref {
public:
    explicit Ref(std::shared_ptr<BuildScope> scope) : scope_(std::move(scope)) {}

    // The holder's value; a change of it rebuilds the holder that watches.
    template <class P>
    auto watch(const P& provider) const;
    // The holder's value, once, without watching.
    template <class P>
    auto read(const P& provider) const;
    // The holder's controller object.
    template <class P>
    auto notifier(const P& provider) const;

    void invalidate(const ProviderBase& provider) const;
    void invalidateSelf() const;
    // Runs when this build is discarded: on invalidation, rebuild, disposal or container end.
    void onDispose(std::function<void()> callback) const;
    // True while this build is the holder's current one.
    bool mounted() const;
    Scheduler& scheduler() const;
    // A timer of the container's clock that is cancelled when this build is discarded.
    void startTimer(Duration delay, Duration period, std::function<void()> fire) const;
    // A timer of the container's clock that ends with the returned handle (or the container).
    ScopedTimer scopedTimer(Duration delay, Duration period, std::function<void()> fire) const;
    // Stopped when the container ends (already stopped if it has).
    std::stop_token endingToken() const;
    // The container, held weakly: for work that may outlive it.
    std::weak_ptr<ContainerCore> weakCore() const;
    // Stopped when this build is discarded: on invalidation, rebuild, disposal or container end
    // (already stopped if it has been).
    std::stop_token discardedToken() const { return scope_->discarded.get_token(); }

private:
    std::shared_ptr<ContainerCore> core() const;
    std::shared_ptr<BuildScope> scope_;
};

}  // namespace state
