#pragma once

class QQuickItem;

namespace proctyl {

// The root's navigator (the TalvirPageStack named "navigator") that holds the page of `item`, or
// nullptr when `item` is not on a page of one.
QQuickItem* navigatorAbove(const QQuickItem* item);

// Whether the page that holds `item` is the navigator's current page (or is on no navigator at
// all), in a window.
bool pageIsCurrent(const QQuickItem* item);

}  // namespace proctyl
