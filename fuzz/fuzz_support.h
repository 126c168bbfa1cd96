#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/json/json_text.h"

namespace fuzzing {

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A property of a decoder does not hold: libFuzzer keeps the input that shows it.
[[noreturn]] inline void broken(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// parseJsonValue wraps the text in brackets to accept any JSON value. Text that closes the
// bracket early and opens another could make it accept what is not one value; for objects and
// arrays the plain parser of Qt must find exactly the same value. Left out: text at the parser's
// nesting limit (the wrapper is one level deeper) and text that starts with a byte-order mark
// (the plain parser skips one at the start of the document, not inside the brackets).
inline void checkAgainstPlainParser(const QString& text) {
    if (text.startsWith(QChar(0xfeff)))
        return;
    QJsonParseError error{};
    const QJsonDocument plain = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error == QJsonParseError::DeepNesting)
        return;
    const auto value = proctyl::parseJsonValue(text);
    if (plain.isObject() && !(value && value->isObject() && value->toObject() == plain.object()))
        broken("the plain parser finds an object that parseJsonValue does not");
    if (plain.isArray() && !(value && value->isArray() && value->toArray() == plain.array()))
        broken("the plain parser finds an array that parseJsonValue does not");
    if (value && (value->isObject() || value->isArray()) && plain.isNull())
        broken("parseJsonValue finds an object or array in text the plain parser refuses");
}

}  // namespace fuzzing
