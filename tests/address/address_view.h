#pragma once

#include <QList>
#include <QQuickItem>
#include <QStringList>

#include "app/host_controller/host_status.h"
#include "support/view_items.h"

namespace address_testing {

// An answering server's status with these addresses.
proctyl::HostStatus statusWith(const QStringList& urls, qint64 port = 8080);

// The texts of the items as a person reads them (an address row's text holds invisible places
// where it may wrap).
QStringList textsOf(const QList<QQuickItem*>& items);

// The lines into which an address row's text is laid out, as read.
QStringList linesOf(QQuickItem* text);

}  // namespace address_testing
