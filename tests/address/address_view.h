#pragma once

#include <QList>
#include <QQuickItem>
#include <QStringList>

#include "app/host_controller/host_status.h"
#include "support/view_items.h"

namespace address_testing {

// An answering server's status with these addresses.
proctyl::HostStatus statusWith(const QStringList& urls, qint64 port = 8080);

QStringList textsOf(const QList<QQuickItem*>& items);

}  // namespace address_testing
