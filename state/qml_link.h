#pragma once

class QObject;
class QQmlEngine;

namespace state {

class Container;

// The container that the views of one QML engine read their holders from.
void attachContainer(QQmlEngine& engine, Container& container);
// The container of the engine that created `qmlObject`; nullptr outside such an engine.
Container* containerOf(const QObject* qmlObject);
Container* containerOf(const QQmlEngine& engine);

}  // namespace state
