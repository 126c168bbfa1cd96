#include "qr_decode.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace address_testing {

bool haveQrReader() {
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
}

std::optional<QByteArray> decodeQrFile(const QString& path, QString* error) {
    QProcess zbar;
    // Binary: the symbol's bytes as they are, with no text conversion; raw: no type prefix.
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), path});
    if (!zbar.waitForFinished(20000) || zbar.exitStatus() != QProcess::NormalExit ||
        zbar.exitCode() != 0) {
        if (error) {
            *error = QStringLiteral("zbarimg exit %1: %2")
                         .arg(zbar.exitCode())
                         .arg(QString::fromLocal8Bit(zbar.readAllStandardError()));
        }
        return std::nullopt;
    }
    QByteArray bytes = zbar.readAllStandardOutput();
    // zbarimg ends each symbol with a line break of its own.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    return bytes;
}

std::optional<QByteArray> decodeQr(const QImage& image, QString* error) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qr.png"));
    if (!image.save(path)) {
        if (error)
            *error = QStringLiteral("could not write the image");
        return std::nullopt;
    }
    return decodeQrFile(path, error);
}

}  // namespace address_testing
