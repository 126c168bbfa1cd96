#pragma once

#include <QImage>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include "app/host_controller/host_status.h"

namespace address_testing {

// An answering server's status with these addresses.
proctyl::HostStatus statusWith(const QStringList& urls, qint64 port = 8080);

// The items with this objectName below `root` that are on screen, in the order of the tree.
QList<QQuickItem*> visibleItems(QQuickItem* root, const QString& objectName);
QStringList textsOf(const QList<QQuickItem*>& items);

// Waits until the window has laid out its items (layouts place their items in the next polish).
bool settle(QQuickWindow* window);

// Clicks the centre of `item` in its window, once it is laid out.
void clickItem(QQuickItem* item);

// What `item` shows, cut from its window's picture.
QImage grabItem(QQuickItem* item);

}  // namespace address_testing
