/*
 * Finds, pushes and removes the pages of a Qt Quick StackView from C++. The navigator is found by
 * climbing an item's parents, its state is read through properties and the meta-object, and the
 * stack is changed by JavaScript calls made in the navigator's QML engine. A script error comes
 * out of those calls as a std::runtime_error.
 */
#include "navigator.h"

#include <QJSEngine>
#include <QJSValue>
#include <QQuickItem>
#include <stdexcept>

namespace proctyl {

namespace {

// StackView offers push and pop only to JavaScript, so they are called through the engine.
QJSValue callNavigator(QQuickItem* navigator, const char* method, const QJSValueList& arguments) {
    QJSEngine* engine = qjsEngine(navigator);
    if (!engine)
        throw std::runtime_error("the navigator is not in a QML engine");
    QJSValue view = engine->toScriptValue(navigator);
    // The view is passed as the instance because a method taken off it as a property has no `this`
    // of its own.
    QJSValue result = view.property(QString::fromLatin1(method)).callWithInstance(view, arguments);
    // A JavaScript exception comes back as an error value, not as a C++ throw.
    if (result.isError())
        throw std::runtime_error(result.toString().toStdString());
    return result;
}

// The child of `navigator` on the way up from `item`: the page that holds it.
const QQuickItem* pageOf(const QQuickItem* item, const QQuickItem* navigator) {
    while (item && item->parentItem() != navigator) item = item->parentItem();
    // Null when the climb ran out of parents without meeting the navigator.
    return item;
}

}  // namespace

QQuickItem* navigatorOf(const QQuickItem* item) {
    // The climb starts at the parent, so a StackView given as `item` yields the one around it, not
    // itself.
    for (QQuickItem* it = item ? item->parentItem() : nullptr; it; it = it->parentItem()) {
        if (it->inherits("QQuickStackView"))
            return it;
    }
    return nullptr;
}

QQuickItem* pushPage(QQuickItem* navigator, const QUrl& page, const QVariantMap& properties) {
    QJSEngine* engine = qjsEngine(navigator);
    if (!engine)
        throw std::runtime_error("the navigator is not in a QML engine");
    const QJSValueList arguments{QJSValue(page.toString()), engine->toScriptValue(properties)};
    auto* pushed =
        qobject_cast<QQuickItem*>(callNavigator(navigator, "push", arguments).toQObject());
    // A push can end without a script error and still give no item, which callNavigator does not
    // notice.
    if (!pushed) {
        throw std::runtime_error(
            ("the page " + page.toString() + " could not be made").toStdString());
    }
    return pushed;
}

void removePage(QQuickItem* page) {
    QQuickItem* navigator = navigatorOf(page);
    if (!navigator)
        return;
    const int depth = navigator->property("depth").toInt();
    // Index 0 is left out because the first page has none below it to pop down to. With depth 3
    // and `page` at index 1, the pop goes down to index 0 and takes off indices 2 and 1.
    for (int index = 1; index < depth; ++index) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(navigator, "get", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(int, index));
        if (item != page)
            continue;
        QQuickItem* below = nullptr;
        QMetaObject::invokeMethod(navigator, "get", Q_RETURN_ARG(QQuickItem*, below),
                                  Q_ARG(int, index - 1));
        QJSEngine* engine = qjsEngine(navigator);
        callNavigator(navigator, "pop", {engine->toScriptValue(below)});
        return;
    }
}

bool pageIsCurrent(const QQuickItem* item) {
    if (!item || !item->window())
        return false;
    const QQuickItem* navigator = navigatorOf(item);
    if (!navigator)
        return true;
    const auto* current = navigator->property("currentItem").value<QQuickItem*>();
    // Only the nearest navigator is asked; with nested ones, the state of the outer one does not
    // count.
    return current && pageOf(item, navigator) == current;
}

}  // namespace proctyl
