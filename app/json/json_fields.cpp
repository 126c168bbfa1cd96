/*
 * Reads a key of a JSON object as a bool, a string, a 64-bit integer or a list of strings. Each
 * reader first gets the value through present(), so an absent key leaves with none before its type
 * is looked at. The type check must come before the conversion, because Qt's toBool(), toString()
 * and the like return a default on a mismatch instead of failing; wrongType() makes that mismatch
 * an exception.
 */
#include "json_fields.h"

#include <QJsonArray>
#include <QJsonValue>
#include <cmath>
#include <limits>

#include "json_text.h"

namespace proctyl::json {

namespace {

// Never returns, so callers can convert the value right after their check without an else branch.
// Both parts go in with one arg() call, so a key that itself contains "%2" is shown as it is.
[[noreturn]] void wrongType(const QString& key, const char* expected) {
    throw JsonTypeError(
        QStringLiteral("key \"%1\" is not %2").arg(key, QLatin1String(expected)).toStdString());
}

// value() gives Undefined for a missing key, which is a different type from JSON null, so both are
// tested. An empty string, false or 0 still counts as present.
std::optional<QJsonValue> present(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<bool> optionalBool(const QJsonObject& object, const QString& key) {
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isBool())
        wrongType(key, "a boolean");
    return value->toBool();
}

std::optional<QString> optionalString(const QJsonObject& object, const QString& key) {
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isString())
        wrongType(key, "a string");
    return value->toString();
}

std::optional<qint64> optionalInteger(const QJsonObject& object, const QString& key) {
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isDouble())
        wrongType(key, "a number");
    // Whole numbers are kept as 64-bit integers by the parser; reading them as doubles would lose
    // precision above 2^53.
    constexpr qint64 notWhole = std::numeric_limits<qint64>::min();
    // The default comes back for a number with a fraction or one outside the 64-bit range. The
    // true minimum, -2^63, also looks like the default, but the code below ends at the same value.
    const qint64 whole = value->toInteger(notWhole);
    if (whole != notWhole)
        return whole;
    // Cuts toward zero: 2.7 gives 2 and -2.7 gives -2.
    const double number = std::trunc(value->toDouble());
    // As a double this literal rounds up to 2^63, one above the largest qint64. Numbers from there
    // on, such as 1e30, become the maximum; without both limits the cast below would be undefined
    // behaviour for them.
    if (number >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (number <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(number);
}

std::optional<QStringList> optionalStringList(const QJsonObject& object, const QString& key) {
    const auto value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isArray())
        wrongType(key, "an array");
    QStringList list;
    // An empty array gives an empty list, not none. A single element of another type, null
    // included, throws and drops what was gathered so far.
    for (const QJsonValue& element : value->toArray()) {
        if (!element.isString())
            wrongType(key, "an array of strings");
        list.append(element.toString());
    }
    return list;
}

}  // namespace proctyl::json
