#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "container_core.h"
#include "providers.h"
#include "qt_scheduler.h"
#include "ref.h"

namespace state {

// The root of the state: every holder's live state, the clock, and the overrides of a test.
class Container {
public:
    Container() : Container(std::make_shared<QtScheduler>()) {}
    explicit Container(std::shared_ptr<Scheduler> scheduler, std::vector<Override> overrides = {})
        : core_(std::make_shared<ContainerCore>(std::move(scheduler), std::move(overrides))) {}
    ~Container() { core_->disposeAll(); }
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // The holder's value: a plain value, or an AsyncValue for asynchronous holders.
    template <class P>
    auto read(const P& provider) {
        return typedElement(provider)->value();
    }
    template <class P>
    auto notifier(const P& provider) {
        return typedElement(provider)->notifier();
    }
    // Calls `onChange` after every change of the holder's value, until the subscription ends.
    template <class P>
    Subscription listen(const P& provider, std::function<void()> onChange) {
        return typedElement(provider)->addListener(std::move(onChange));
    }
    void invalidate(const ProviderBase& provider) { core_->invalidate(provider); }
    // Whether the holder currently has live state here (for holders discarded when unwatched).
    bool exists(const ProviderBase& provider) const { return core_->existing(provider) != nullptr; }
    Scheduler& scheduler() { return core_->scheduler(); }
    // For work that may outlive the container (a run of the host tool): it neither keeps the
    // container alive nor touches it once it has gone.
    std::weak_ptr<ContainerCore> weakCore() const { return core_; }
    // A timer of the container's clock that ends with the returned handle (or the container).
    ScopedTimer scopedTimer(Duration delay, Duration period, std::function<void()> fire) {
        return core_->scopedTimer(delay, period, std::move(fire));
    }

private:
    template <class P>
    std::shared_ptr<typename P::Element> typedElement(const P& provider) {
        return std::static_pointer_cast<typename P::Element>(core_->element(provider));
    }
    std::shared_ptr<ContainerCore> core_;
};

template <class P>
auto Ref::watch(const P& provider) const {
    auto c = core();
    auto element = std::static_pointer_cast<typename P::Element>(c->element(provider));
    std::weak_ptr<BuildScope> weakScope = scope_;
    auto watch = std::make_shared<Subscription>(element->addListener([weakScope] {
        auto scope = weakScope.lock();
        if (!scope || scope->disposed)
            return;
        if (auto self = scope->element.lock())
            self->invalidate();
    }));
    scope_->subscriptions.push_back(std::move(watch));
    return element->value();
}

template <class P>
auto Ref::read(const P& provider) const {
    return std::static_pointer_cast<typename P::Element>(core()->element(provider))->value();
}

template <class P>
auto Ref::notifier(const P& provider) const {
    return std::static_pointer_cast<typename P::Element>(core()->element(provider))->notifier();
}

}  // namespace state
