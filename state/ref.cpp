/*
 * Carries out a Ref's operations through the BuildScope that its copies share. The container and
 * the element are reached by weak pointers locked for each call, so a Ref held by late work keeps
 * neither alive. Calls that need the container throw DisposedError once it is gone, while mounted,
 * invalidateSelf, endingToken and weakCore still answer.
 */
#include "ref.h"

#include "container_core.h"
#include "errors.h"

namespace state {

std::shared_ptr<ContainerCore> Ref::core() const {
    auto core = scope_->container.lock();
    if (!core)
        throw DisposedError();
    return core;
}

void Ref::invalidate(const ProviderBase& provider) const {
    core()->invalidate(provider);
}

void Ref::invalidateSelf() const {
    if (!mounted())
        return;
    if (auto element = scope_->element.lock())
        element->invalidate();
}

void Ref::onDispose(std::function<void()> callback) const {
    // Registered after the build was discarded: undo at once, so nothing outlives its build.
    if (scope_->disposed) {
        callback();
        return;
    }
    scope_->disposers.push_back(std::move(callback));
}

std::weak_ptr<ContainerCore> Ref::weakCore() const {
    return scope_->container;
}

bool Ref::mounted() const {
    return !scope_->disposed && !scope_->element.expired() && !scope_->container.expired();
}

std::stop_token Ref::endingToken() const {
    if (auto core = scope_->container.lock())
        return core->endingToken();
    // The token keeps the stop state alive after the local source is destroyed, so the caller
    // still sees the stop.
    std::stop_source ended;
    ended.request_stop();
    return ended.get_token();
}

Scheduler& Ref::scheduler() const {
    return core()->scheduler();
}

ScopedTimer Ref::scopedTimer(Duration delay, Duration period, std::function<void()> fire) const {
    return core()->scopedTimer(delay, period, std::move(fire));
}

void Ref::startTimer(Duration delay, Duration period, std::function<void()> fire) const {
    auto container = core();
    const auto id = container->scheduler().start(delay, period, std::move(fire));
    std::weak_ptr<ContainerCore> weak = container;
    // If the build was discarded before this call, onDispose runs the callback at once and the
    // timer just started is cancelled again.
    onDispose([weak, id] {
        if (auto alive = weak.lock())
            alive->scheduler().cancel(id);
    });
}

}  // namespace state
