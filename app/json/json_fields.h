#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// Typed reads of one key of a decoded JSON object. A missing key and JSON null both give none; a
// value of another JSON type throws JsonTypeError, which fails the whole read.
namespace proctyl::json {

std::optional<bool> optionalBool(const QJsonObject& object, const QString& key);
std::optional<QString> optionalString(const QJsonObject& object, const QString& key);
// A number as a 64-bit integer; a fraction is cut toward zero. Integers keep all 64 bits.
std::optional<qint64> optionalInteger(const QJsonObject& object, const QString& key);
std::optional<QStringList> optionalStringList(const QJsonObject& object, const QString& key);

}  // namespace proctyl::json
