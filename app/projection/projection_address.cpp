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
    if (port < 0)
        return host;
    // An IPv6 address keeps its brackets before a port, or the port reads as one more group.
    const QString shownHost = host.contains(u':') ? u'[' + host + u']' : host;
    return shownHost + u':' + QString::number(port);
}

ProjectionAddress projectionAddress(const QString& text) {
    const QUrl url(text);
    return ProjectionAddress{
        .text = text, .host = url.host(), .port = url.port(defaultPort(url.scheme()))};
}

}  // namespace proctyl
