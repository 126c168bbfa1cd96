#pragma once

class QQuickItem;
class QQuickWindow;

namespace proctyl {

// The root's navigator (the TalvirPageStack named "navigator") that holds the page of `item`, or
// nullptr when `item` is not on a page of one.
QQuickItem* navigatorAbove(const QQuickItem* item);

// Whether a popup that the person works in is open in `window`: a dialog, such as a confirmation,
// or a menu. Tooltips do not count.
bool popupOpen(QQuickWindow* window);

// Whether the page that holds `item` is the topmost one: the navigator's current page (when it is
// on a navigator at all), with no dialog or menu open above it.
bool pageOnTop(const QQuickItem* item);

}  // namespace proctyl
