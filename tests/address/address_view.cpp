#include "address_view.h"

namespace address_testing {

proctyl::HostStatus statusWith(const QStringList& urls, qint64 port) {
    proctyl::HostStatus status;
    status.installed = true;
    status.running = true;
    status.responding = true;
    status.port = port;
    status.urls = urls;
    return status;
}

QStringList textsOf(const QList<QQuickItem*>& items) {
    QStringList texts;
    for (QQuickItem* item : items) texts << item->property("text").toString();
    return texts;
}

}  // namespace address_testing
