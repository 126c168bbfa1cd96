#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace address_testing {

// Whether zbarimg (Debian zbar-tools) is on PATH.
bool haveQrReader();

// The exact bytes of the one QR code that zbarimg reads in `image`, or nothing when it finds
// none. `error` says why.
std::optional<QByteArray> decodeQr(const QImage& image, QString* error = nullptr);
std::optional<QByteArray> decodeQrFile(const QString& path, QString* error = nullptr);

}  // namespace address_testing
