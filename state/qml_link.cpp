/*
 * Stores a container's address as a dynamic property of the engine, which doesn't own it: the
 * container must outlive its use by the views.
 */
#include "qml_link.h"

#include <QQmlEngine>
#include <QVariant>

namespace state {

namespace {
constexpr const char* containerProperty = "_proctylStateContainer";
}

void attachContainer(QQmlEngine& engine, Container& container) {
    engine.setProperty(containerProperty, QVariant::fromValue(static_cast<void*>(&container)));
}

Container* containerOf(const QObject* qmlObject) {
    QQmlEngine* engine = qmlObject ? qmlEngine(qmlObject) : nullptr;
    return engine ? containerOf(*engine) : nullptr;
}

Container* containerOf(const QQmlEngine& engine) {
    // An engine without the property gives an invalid QVariant, hence nullptr.
    return static_cast<Container*>(engine.property(containerProperty).value<void*>());
}

}  // namespace state
