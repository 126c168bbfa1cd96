#pragma once

#include <QUrl>
#include <QVariantMap>

class QQuickItem;

namespace proctyl {

// The navigator (a StackView, such as the root's TalvirPageStack) that holds `item`, found
// through the item's parents; nullptr when there is none.
QQuickItem* navigatorOf(const QQuickItem* item);

// Pushes a page made from the QML file `page` with `properties` onto `navigator`, which owns it
// from then on; returns the page. Throws std::runtime_error when the page cannot be made.
QQuickItem* pushPage(QQuickItem* navigator, const QUrl& page, const QVariantMap& properties);

// Takes `page` off its navigator, with any page pushed above it. Does nothing when the page is
// not (or no longer) on a navigator, or is its first page.
void removePage(QQuickItem* page);

// Whether the page that holds `item` is its navigator's current page (or `item` is on no
// navigator at all), in a window.
bool pageIsCurrent(const QQuickItem* item);

}  // namespace proctyl
