#pragma once

#include <memory>
#include <stop_token>
#include <unordered_map>
#include <vector>

#include "element.h"
#include "provider.h"
#include "scheduler.h"

namespace state {

// The shared inside of a container. Builds and watches hold it weakly, so work that ends after
// the container has gone finds it gone instead of touching freed memory.
class ContainerCore : public std::enable_shared_from_this<ContainerCore> {
public:
    ContainerCore(std::shared_ptr<Scheduler> scheduler, std::vector<Override> overrides);
    ~ContainerCore();

    Scheduler& scheduler() { return *scheduler_; }
    // A timer that ends with the returned handle, or with the container.
    ScopedTimer scopedTimer(Duration delay, Duration period, std::function<void()> fire) {
        return ScopedTimer(scheduler_, scheduler_->start(delay, period, std::move(fire)));
    }

    // The element of `provider`, created and built on first use.
    std::shared_ptr<ElementBase> element(const ProviderBase& provider);
    std::shared_ptr<ElementBase> existing(const ProviderBase& provider) const;
    void invalidate(const ProviderBase& provider);
    // Called when a watch ends: a holder discarded when unwatched goes now.
    void unwatched(ElementBase& element);
    void disposeAll();
    // Stopped once the container has ended, so work still running for it (a run of a program
    // that only reads) can be cut short instead of outliving the program.
    std::stop_token endingToken() const { return ending_.get_token(); }

private:
    std::stop_source ending_;
    std::shared_ptr<Scheduler> scheduler_;
    std::unordered_map<const ProviderBase*, Override> overrides_;
    std::unordered_map<const ProviderBase*, std::shared_ptr<ElementBase>> elements_;
};

}  // namespace state
