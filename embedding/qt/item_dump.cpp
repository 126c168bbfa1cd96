/*
 * Turns a live Qt Quick window into a JSON description. describeView polishes the whole item tree,
 * then describeItem walks it from the content item and appends one flat entry per visible item.
 * Item positions are scaled from scene units to screen pixels and shifted by the window's origin.
 */
#include "item_dump.h"

#include <QJsonArray>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

namespace proctyl::embedding {

namespace {

// "TalvirFilledButton_QMLTYPE_12" -> "TalvirFilledButton"; C++ types keep their class name.
QString typeName(const QObject& object) {
    // The TYPE part is optional, so "Page_QML_3" becomes "Page" as well.
    static const QRegularExpression qmlSuffix(QStringLiteral("_QML(TYPE)?_[0-9]+$"));
    return QString::fromLatin1(object.metaObject()->className()).remove(qmlSuffix);
}

// Goes from parent to child, so a child's new implicit size reaches its parent only on a later
// pass. Hidden items are polished too.
void polishTree(QQuickItem& item) {
    item.ensurePolished();
    for (QQuickItem* child : item.childItems()) {
        polishTree(*child);
    }
}

// Appends the item before its children, so the flat list with its depths is enough to rebuild the
// tree. A hidden item ends the walk for its whole subtree. The origin is already in screen pixels
// and is not scaled: with ratio 1.5 and origin x 100, an item at scene x 20 and 40 wide gets x 130
// and width 60.
void describeItem(QQuickItem& item, int depth, double ratio, QPoint origin, QJsonArray& items) {
    if (!item.isVisible()) {
        return;
    }
    // For a rotated item this is the bounding box in the scene, not the item's own size.
    const QRectF scene = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    QJsonObject entry{
        {QStringLiteral("depth"), depth},
        {QStringLiteral("type"), typeName(item)},
        {QStringLiteral("x"), origin.x() + scene.x() * ratio},
        {QStringLiteral("y"), origin.y() + scene.y() * ratio},
        {QStringLiteral("width"), scene.width() * ratio},
        {QStringLiteral("height"), scene.height() * ratio},
        {QStringLiteral("enabled"), item.isEnabled()},
        {QStringLiteral("activeFocus"), item.hasActiveFocus()},
    };
    if (!item.objectName().isEmpty()) {
        entry.insert(QStringLiteral("name"), item.objectName());
    }
    for (const char* property : {"text", "checked"}) {
        const QQmlProperty read(&item, QString::fromLatin1(property));
        // Items without such a property get no key at all, which differs from an empty text or a
        // false state.
        if (read.isValid() && read.isProperty()) {
            QVariant value = read.read();
            if (value.typeId() == QMetaType::QString) {
                // As a person reads it: invisible format characters (where an address may wrap)
                // left out.
                QString text = value.toString();
                text.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
                value = text;
            }
            entry.insert(QString::fromLatin1(property), QJsonValue::fromVariant(value));
        }
    }
    items.append(entry);
    for (QQuickItem* child : item.childItems()) {
        describeItem(*child, depth + 1, ratio, origin, items);
    }
}

}  // namespace

QJsonObject describeView(QQuickWindow& window, QPoint origin) {
    QQuickItem* root = window.contentItem();
    // Twice: a layout's polish can change the implicit size that its parent's layout reads.
    polishTree(*root);
    polishTree(*root);
    const double ratio = window.devicePixelRatio();
    QJsonArray items;
    describeItem(*root, 0, ratio, origin, items);
    const QQuickItem* focus = window.activeFocusItem();
    return {
        {QStringLiteral("window"),
         QJsonObject{
             {QStringLiteral("x"), origin.x()},
             {QStringLiteral("y"), origin.y()},
             {QStringLiteral("width"), window.width() * ratio},
             {QStringLiteral("height"), window.height() * ratio},
             {QStringLiteral("devicePixelRatio"), ratio},
             {QStringLiteral("focusWindow"), window.isActive()},
             {QStringLiteral("activeFocusItem"),
              focus != nullptr ? QJsonValue(typeName(*focus) + u' ' + focus->objectName())
                               : QJsonValue()},
         }},
        {QStringLiteral("items"), items},
    };
}

}  // namespace proctyl::embedding
