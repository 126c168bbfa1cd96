/*
 * Creates the state container and attaches it to the engine.
 */
#include "module_runtime.h"

#include <QQmlEngine>

#include "state/container.h"
#include "state/qml_link.h"

namespace proctyl {

ModuleRuntime::ModuleRuntime(QQmlEngine& engine)
    : QObject(&engine), container_(std::make_unique<state::Container>()) {
    state::attachContainer(engine, *container_);
}

// Defined here because deleting the container through unique_ptr needs its complete type.
ModuleRuntime::~ModuleRuntime() = default;

}  // namespace proctyl
