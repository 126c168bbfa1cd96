/*
 * Formats the port into a fixed localhost URL; a port above 65535 gives an invalid QUrl.
 */
#include "local_server_url.h"

#include <QString>

namespace proctyl {

QUrl localServerUrl(qint64 port) {
    return QUrl(QStringLiteral("http://localhost:") + QString::number(port));
}

QUrl localSetupUrl(qint64 port) {
    return QUrl(QStringLiteral("http://localhost:%1/setup").arg(port));
}

}  // namespace proctyl
