#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <optional>

namespace proctyl::embedding {

// Any JSON value as compact text, also a bare string, number, bool or null.
QByteArray toJsonText(const QJsonValue& value);

// Parses one JSON value of any kind; NULL is null. Nothing when the text is not exactly one value.
std::optional<QJsonValue> fromJsonText(const char* text);

}  // namespace proctyl::embedding
