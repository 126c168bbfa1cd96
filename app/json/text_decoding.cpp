/*
 * Turns raw bytes into text, either refusing malformed UTF-8 or tolerating undecodable bytes of
 * the system code page.
 */
#include "text_decoding.h"

#include <QStringDecoder>

namespace proctyl {

std::optional<QString> decodeUtf8Strictly(const QByteArray& bytes) {
    // Stateless makes a character cut off at the end of the bytes an error, instead of holding it
    // back for a next call.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The conversion happens on assignment to the QString, so hasError() means something only
    // after this line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString decodeSystemCodePage(const QByteArray& bytes) {
    QStringDecoder decoder(QStringConverter::System);
    return decoder.decode(bytes);
}

}  // namespace proctyl
