#include "open_links.h"

#include <QDebug>

#include "app/host_controller/machine_holders.h"
#include "state/qml_link.h"

namespace proctyl {

namespace {

QCoro::Task<> openWithoutWaiting(OpenUrl open, QUrl url) {
    try {
        co_await open(url);
    } catch (const std::exception& error) {
        qDebug().noquote() << "The address could not be opened:" << error.what();
    }
}

}  // namespace

void OpenLinks::open(QObject* context, const QUrl& url) const {
    state::Container* container = state::containerOf(context);
    if (!container) return;
    openWithoutWaiting(container->read(hostOpenUrlProvider), url);
}

}  // namespace proctyl
