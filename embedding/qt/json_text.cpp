#include "json_text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace proctyl::embedding {

// QJsonDocument holds only objects and arrays: other values travel as the one element of an array.

QByteArray toJsonText(const QJsonValue& value) {
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

std::optional<QJsonValue> fromJsonText(const char* text) {
    if (text == nullptr) {
        return QJsonValue(QJsonValue::Null);
    }
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray("[") + text + QByteArray("]"), &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1) {
        return std::nullopt;
    }
    return document.array().first();
}

}  // namespace proctyl::embedding
