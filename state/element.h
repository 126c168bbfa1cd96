#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <vector>

namespace state {

class ContainerCore;
class ElementBase;
class ProviderBase;

// One build of a holder: what it registered to be undone, and whether it is still current.
struct BuildScope {
    std::weak_ptr<ElementBase> element;
    std::weak_ptr<ContainerCore> container;
    bool disposed = false;
    std::vector<std::function<void()>> disposers;
    std::vector<std::shared_ptr<void>> subscriptions;  // to holders this build watches
    // Stopped when the build is discarded, so work whose outcome can no longer be used ends too.
    std::stop_source discarded;

    // Marks the build superseded, stops its work and runs what it registered, newest first.
    void dispose();
};

// A watch on a holder; dropping it ends the watch. A holder discarded when unwatched goes when its
// last watch ends.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<ElementBase> element, std::uint64_t id)
        : element_(std::move(element)), id_(id) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }
    void reset();
    bool active() const { return !element_.expired(); }

private:
    std::weak_ptr<ElementBase> element_;
    std::uint64_t id_ = 0;
};

// The live state of one holder inside one container.
class ElementBase : public std::enable_shared_from_this<ElementBase> {
public:
    ElementBase(ContainerCore& core, const ProviderBase& provider);
    virtual ~ElementBase();
    ElementBase(const ElementBase&) = delete;
    ElementBase& operator=(const ElementBase&) = delete;

    const ProviderBase& provider() const { return provider_; }

    // First build, right after the element entered its container.
    void mount();
    // Discards the current build (its timers, its work in flight) and builds anew.
    void invalidate();
    // Ends the element: its build is discarded and nothing it does is used any more.
    void dispose();
    bool disposed() const { return disposed_; }

    Subscription addListener(std::function<void()> listener);
    bool hasListeners() const { return !listeners_.empty(); }

protected:
    // Runs the provider's build within `scope` and takes its outcome. A retry is the retry
    // policy's rebuild after a failed build, not a new read asked for from outside.
    virtual void runBuild(const std::shared_ptr<BuildScope>& scope, bool retry) = 0;
    virtual void detachNotifier() = 0;
    void notifyListeners();
    // Rebuild started by the container's retry policy, not by a caller.
    void rebuild(bool resetRetries);
    bool isCurrent(const std::shared_ptr<BuildScope>& scope) const {
        return !disposed_ && scope == scope_ && !scope->disposed;
    }
    ContainerCore& core() { return core_; }
    int retries_ = 0;

private:
    friend class Subscription;
    void removeListener(std::uint64_t id);

    ContainerCore& core_;
    const ProviderBase& provider_;
    std::shared_ptr<BuildScope> scope_;
    std::map<std::uint64_t, std::function<void()>> listeners_;
    std::uint64_t nextListener_ = 1;
    bool building_ = false;
    bool rebuildAgain_ = false;
    bool disposed_ = false;
};

}  // namespace state
