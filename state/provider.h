#pragma once

#include <functional>
#include <memory>

namespace state {

class ContainerCore;
class ElementBase;
class NotifierBase;

// A replacement of a holder's build, given to a container (tests replace the host tool, the URL
// opener, the clipboard).
struct Override {
    const class ProviderBase* provider = nullptr;
    std::function<std::shared_ptr<NotifierBase>()> makeNotifier;
};

// The global definition of a holder: its name and how to build it. Its state lives in a container.
class ProviderBase {
public:
    enum class Lifetime {
        KeepAlive,    // lives until the container ends
        AutoDispose,  // discarded as soon as nobody watches it
    };

    ProviderBase(const char* name, Lifetime lifetime) : name_(name), lifetime_(lifetime) {}
    virtual ~ProviderBase() = default;
    ProviderBase(const ProviderBase&) = delete;
    ProviderBase& operator=(const ProviderBase&) = delete;

    const char* name() const { return name_; }
    bool autoDispose() const { return lifetime_ == Lifetime::AutoDispose; }

    virtual std::shared_ptr<ElementBase> createElement(
        ContainerCore& core, std::shared_ptr<NotifierBase> notifier) const = 0;
    virtual std::shared_ptr<NotifierBase> makeNotifier() const = 0;

private:
    const char* name_;
    Lifetime lifetime_;
};

}  // namespace state
