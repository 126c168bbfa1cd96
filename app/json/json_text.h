#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <stdexcept>

#include "state/errors.h"

namespace proctyl {

// Text that is not JSON at all. Output of a tool caught mid-write can look like this, so a build
// that fails with it is retried.
class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Valid JSON of the wrong shape: a key of the wrong type, or not an object where one is needed.
class JsonTypeError : public state::DataFault {
public:
    using state::DataFault::DataFault;
};

// The JSON value of `text` (any JSON value, not only objects and arrays), or none when the text
// is not valid JSON.
std::optional<QJsonValue> parseJsonValue(const QString& text);

// The object of `text`; JsonSyntaxError when it is not JSON, JsonTypeError when it is JSON of
// another type. `what` names the text in the error.
QJsonObject parseJsonObject(const QString& text, const char* what);

}  // namespace proctyl
