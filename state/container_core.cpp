/*
 * Creates elements on first use, finds them again by their provider's address, and ends them when
 * unwatched or when the container goes. A provider must therefore stay at its address while it has
 * an entry here.
 */
#include "container_core.h"

namespace state {

ContainerCore::ContainerCore(std::shared_ptr<Scheduler> scheduler, std::vector<Override> overrides)
    : scheduler_(std::move(scheduler)) {
    for (auto& override : overrides) overrides_.emplace(override.provider, std::move(override));
}

ContainerCore::~ContainerCore() {
    disposeAll();
}

std::shared_ptr<ElementBase> ContainerCore::element(const ProviderBase& provider) {
    if (auto found = existing(provider))
        return found;
    const auto override = overrides_.find(&provider);
    auto notifier =
        override != overrides_.end() ? override->second.makeNotifier() : provider.makeNotifier();
    auto element = provider.createElement(*this, std::move(notifier));
    // Entered before mount(), so a lookup of the same provider during its build finds this element
    // instead of creating another.
    elements_.emplace(&provider, element);
    element->mount();
    return element;
}

std::shared_ptr<ElementBase> ContainerCore::existing(const ProviderBase& provider) const {
    const auto it = elements_.find(&provider);
    return it == elements_.end() ? nullptr : it->second;
}

void ContainerCore::invalidate(const ProviderBase& provider) {
    if (auto element = existing(provider))
        element->invalidate();
}

void ContainerCore::unwatched(ElementBase& element) {
    if (!element.provider().autoDispose() || element.hasListeners())
        return;
    const auto it = elements_.find(&element.provider());
    if (it == elements_.end() || it->second.get() != &element)
        return;
    // Holds the element through dispose(), as the map may have held the last reference.
    auto keep = it->second;
    elements_.erase(it);
    keep->dispose();
}

void ContainerCore::disposeAll() {
    // Emptied first: watches that end during disposal call unwatched(), which then finds no entry
    // and returns.
    auto elements = std::move(elements_);
    elements_.clear();
    for (auto& entry : elements) entry.second->dispose();
    // After the builds are discarded, so what the stopped work reports lands nowhere.
    ending_.request_stop();
}

}  // namespace state
