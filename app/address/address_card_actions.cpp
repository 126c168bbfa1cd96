#include "address_card_actions.h"

#include <QCoroTask>
#include <QDebug>
#include <QQuickItem>
#include <exception>

#include "app/host_controller/machine_holders.h"
#include "app/projection/show_projection.h"
#include "local_server_url.h"
#include "state/qml_link.h"

namespace proctyl {

namespace {

QCoro::Task<> openWithoutAnswer(OpenUrl open, QUrl url) {
    try {
        co_await open(url);
    } catch (const std::exception& error) {
        qWarning().noquote() << "The exam server's page could not be opened:" << error.what();
    }
}

QCoro::Task<> projectInBackground(QQuickItem* context, QStringList urls) {
    try {
        co_await showProjection(context, std::move(urls));
    } catch (const std::exception& error) {
        qWarning().noquote() << "The projection ended with an error:" << error.what();
    }
}

}  // namespace

AddressCardActions::AddressCardActions(QObject* parent) : QObject(parent) {}

void AddressCardActions::componentComplete() {
    container_ = state::containerOf(this);
}

void AddressCardActions::openOnThisMachine(qint64 port) {
    if (!container_)
        return;
    // Not awaited: the card does not wait for the opener's answer.
    openWithoutAnswer(container_->read(hostOpenUrlProvider), localServerUrl(port));
}

void AddressCardActions::project(QQuickItem* context, const QStringList& urls) {
    projectInBackground(context, urls);
}

}  // namespace proctyl
