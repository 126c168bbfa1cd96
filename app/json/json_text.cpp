#include "json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace proctyl {

std::optional<QJsonValue> parseJsonValue(const QString& text) {
    // QJsonDocument takes only objects and arrays at the top; wrapping the text in an array
    // accepts every JSON value, and exactly one element proves the text was one value.
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QStringLiteral("[%1]").arg(text).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QJsonArray array = document.array();
    if (array.size() != 1)
        return std::nullopt;
    return array.first();
}

QJsonObject parseJsonObject(const QString& text, const char* what) {
    const auto value = parseJsonValue(text);
    if (!value)
        throw JsonSyntaxError(std::string(what) + " is not JSON");
    if (!value->isObject())
        throw JsonTypeError(std::string(what) + " is not a JSON object");
    return value->toObject();
}

}  // namespace proctyl
