#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace proctyl {

// The text of strict UTF-8 bytes, or none when they are not valid UTF-8.
std::optional<QString> decodeUtf8Strictly(const QByteArray& bytes);
// The text of bytes in the system's default code page; undecodable bytes become replacement
// characters.
QString decodeSystemCodePage(const QByteArray& bytes);

}  // namespace proctyl
