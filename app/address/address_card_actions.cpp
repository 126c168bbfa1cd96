/*
 * Carries out the address card's two button calls. Each reads what it needs from the container
 * found at component completion, starts a task and hands it to runDetached with a log prefix, so
 * neither call waits for an outcome.
 */
#include "address_card_actions.h"

#include <QQuickItem>

#include "app/platform/detached_task.h"
#include "app/platform/platform_holders.h"
#include "app/platform/url_opener.h"
#include "app/projection/show_projection.h"
#include "local_server_url.h"
#include "state/qml_link.h"

namespace proctyl {

AddressCardActions::AddressCardActions(QObject* parent) : QObject(parent) {}

// Until QML has finished creating the object, container_ is null and both calls return without
// doing anything.
void AddressCardActions::componentComplete() {
    container_ = state::containerOf(this);
}

void AddressCardActions::openOnThisMachine(qint64 port) {
    if (!container_)
        return;
    // Not awaited: the card does not wait for the opener's answer.
    runDetached(container_->read(hostOpenUrlProvider)(localServerUrl(port)),
                "The exam server's page could not be opened:");
}

void AddressCardActions::project(QQuickItem* context, const QStringList& urls) {
    if (!container_)
        return;
    runDetached(showProjection(container_->read(platformChannelsProvider), context, urls),
                "The projection ended with an error:");
}

}  // namespace proctyl
