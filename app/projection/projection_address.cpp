#include "projection_address.h"

#include <QUrl>

namespace proctyl {

namespace {

int defaultPort(const QString& scheme) {
    if (scheme == u"http")
        return 80;
    if (scheme == u"https")
        return 443;
    return -1;
}

}  // namespace

QString ProjectionAddress::largeText() const {
    return port < 0 ? host : host + u':' + QString::number(port);
}

ProjectionAddress projectionAddress(const QString& text) {
    const QUrl url(text);
    return ProjectionAddress{text, url.host(), url.port(defaultPort(url.scheme()))};
}

}  // namespace proctyl
