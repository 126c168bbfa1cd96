#pragma once

#include <QList>
#include <QQuickItem>
#include <QStringList>

#include "support/view_items.h"

namespace address_testing {

// The host tool's status of an answering server with these addresses.
QString statusJson(const QStringList& urls, qint64 port = 8080);

// The texts of the items as a person reads them (an address row's text holds invisible places
// where it may wrap).
QStringList textsOf(const QList<QQuickItem*>& items);

// The lines into which an address row's text is laid out, as read.
QStringList linesOf(QQuickItem* text);

}  // namespace address_testing
