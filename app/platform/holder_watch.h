#pragma once

#include <functional>
#include <vector>

#include "state/container.h"
#include "state/qml_link.h"

class QObject;
class QQmlEngine;

namespace proctyl {

// The link of one of the module's objects for the views to the holders it shows: it finds the
// container of the object's QML engine and calls `refresh` at once and again after every change of
// any of the watched holders, until it goes. Without a container (outside a module's engine) it
// watches nothing and calls nothing.
class HolderWatch {
public:
    // For an object created by QML (a view's model), once its engine is known.
    template <class... P>
    bool start(const QObject* viewObject, std::function<void()> refresh, const P&... providers) {
        return start(state::containerOf(viewObject), std::move(refresh), providers...);
    }
    // For a singleton of the engine.
    template <class... P>
    bool start(const QQmlEngine& engine, std::function<void()> refresh, const P&... providers) {
        return start(state::containerOf(engine), std::move(refresh), providers...);
    }

    state::Container* container() const { return container_; }

private:
    template <class... P>
    bool start(state::Container* container, std::function<void()> refresh, const P&... providers) {
        watches_.clear();
        container_ = container;
        if (!container_)
            return false;
        (watches_.push_back(container_->listen(providers, refresh)), ...);
        refresh();
        return true;
    }

    state::Container* container_ = nullptr;
    std::vector<state::Subscription> watches_;
};

}  // namespace proctyl
