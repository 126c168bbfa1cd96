/*
 * Runs the life of a holder's live state: build, rebuild, notify and dispose. Each rebuild gets a
 * fresh BuildScope and disposes the one before it, so late work can tell through isCurrent() that
 * it is outdated. Listeners are tied to Subscriptions that hold the element weakly; when the last
 * one ends, the core decides whether the element goes too.
 */
#include "element.h"

#include <stdexcept>

#include "container_core.h"

namespace state {

void BuildScope::dispose() {
    if (disposed)
        return;
    // Set before the callbacks run, so one that leads back here returns at once.
    disposed = true;
    discarded.request_stop();
    auto callbacks = std::move(disposers);
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) (*it)();
    subscriptions.clear();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        element_ = std::move(other.element_);
        id_ = other.id_;
        other.element_.reset();
    }
    return *this;
}

void Subscription::reset() {
    if (auto element = element_.lock())
        element->removeListener(id_);
    element_.reset();
}

ElementBase::ElementBase(ContainerCore& core, const ProviderBase& provider)
    : core_(core), provider_(provider) {}

ElementBase::~ElementBase() {
    if (scope_)
        scope_->dispose();
}

void ElementBase::mount() {
    rebuild(true);
}

void ElementBase::invalidate() {
    rebuild(true);
}

void ElementBase::rebuild(bool resetRetries) {
    if (disposed_)
        return;
    if (building_) {
        // Asked again while building (a watched holder changed meanwhile): build once more after.
        rebuildAgain_ = true;
        return;
    }
    // Keeps the element alive if the build drops the last outside reference to it.
    auto self = shared_from_this();
    bool retry = !resetRetries;
    do {
        rebuildAgain_ = false;
        if (resetRetries)
            retries_ = 0;
        auto previous = std::move(scope_);
        auto scope = std::make_shared<BuildScope>();
        scope->element = weak_from_this();
        scope->container = core_.weak_from_this();
        scope_ = scope;
        // The previous build's watches end only after the new build has watched again, so a
        // watched holder that is discarded when unwatched is not dropped in between.
        std::vector<std::shared_ptr<void>> previousWatches;
        if (previous) {
            previousWatches = std::move(previous->subscriptions);
            previous->dispose();
        }
        building_ = true;
        runBuild(scope, retry);
        // A further pass answers a new request, so it no longer counts as a retry.
        retry = false;
        building_ = false;
        previousWatches.clear();
    } while (rebuildAgain_ && !disposed_);
}

void ElementBase::dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    // Cleared here, so a Subscription that ends later finds nothing to erase and does not report
    // to the core.
    listeners_.clear();
    if (scope_)
        scope_->dispose();
    detachNotifier();
}

Subscription ElementBase::addListener(std::function<void()> listener) {
    const auto id = nextListener_++;
    listeners_.emplace(id, std::move(listener));
    return Subscription(weak_from_this(), id);
}

void ElementBase::removeListener(std::uint64_t id) {
    auto self = shared_from_this();
    if (listeners_.erase(id) == 0)
        return;
    if (listeners_.empty())
        core_.unwatched(*this);
}

void ElementBase::notifyListeners() {
    auto self = shared_from_this();
    // Listeners may come and go during the round, so it walks a copy of the ids: one added now
    // waits for the next round, one removed is skipped.
    std::vector<std::uint64_t> ids;
    ids.reserve(listeners_.size());
    for (const auto& entry : listeners_) ids.push_back(entry.first);
    for (auto id : ids) {
        // A listener may end other watches, or this element, while we notify.
        if (disposed_)
            return;
        auto it = listeners_.find(id);
        if (it == listeners_.end())
            continue;
        // A copy, since the listener may end its own watch and so erase the stored function while
        // it runs.
        auto listener = it->second;
        listener();
    }
}

}  // namespace state
