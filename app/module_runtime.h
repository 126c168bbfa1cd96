#pragma once

#include <QObject>
#include <memory>

class QQmlEngine;

namespace state {
class Container;
}

namespace proctyl {

// What the module keeps for the life of its QML engine: the root of the state container, with no
// holder overridden. It is a child of the engine, so it goes after every view of the engine.
class ModuleRuntime : public QObject {
    Q_OBJECT

public:
    explicit ModuleRuntime(QQmlEngine& engine);
    ~ModuleRuntime() override;

    state::Container& container() { return *container_; }

private:
    std::unique_ptr<state::Container> container_;
};

}  // namespace proctyl
