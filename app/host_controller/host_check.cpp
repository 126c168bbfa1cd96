/*
 * Reads the tool's machine checks from JSON, where one malformed element fails the whole list.
 */
#include "host_check.h"

#include <QJsonArray>

#include "app/json/json_fields.h"
#include "app/json/json_text.h"

namespace proctyl {

HostCheck HostCheck::fromJson(const QJsonObject& object) {
    using namespace json;
    optionalString(object, QStringLiteral("id"));
    HostCheck check;
    // Without a level the check counts as "info" and without a title it has an empty one, while
    // `detail` and `fix` stay without a value.
    check.level = optionalString(object, QStringLiteral("level")).value_or(QStringLiteral("info"));
    check.title = optionalString(object, QStringLiteral("title")).value_or(QString());
    check.detail = optionalString(object, QStringLiteral("detail"));
    check.fix = optionalString(object, QStringLiteral("fix"));
    return check;
}

QList<HostCheck> hostChecksFromJson(const QJsonObject& object) {
    // A missing key gives an undefined value, which is no array either, so both cases throw below.
    const QJsonValue checks = object.value(QStringLiteral("checks"));
    if (!checks.isArray())
        throw JsonTypeError("key \"checks\" is not an array");
    QList<HostCheck> list;
    for (const QJsonValue& element : checks.toArray()) {
        if (!element.isObject())
            throw JsonTypeError("an element of \"checks\" is not an object");
        list.append(HostCheck::fromJson(element.toObject()));
    }
    return list;
}

}  // namespace proctyl
