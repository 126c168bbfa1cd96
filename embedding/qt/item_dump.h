#pragma once

#include <QJsonObject>
#include <QPoint>

class QQuickWindow;

namespace proctyl::embedding {

// What the view shows, for tests that drive the real program from outside (the Windows program
// under Wine): the window, and every visible item in tree order with its depth, type, object name,
// text, state and rectangle in screen pixels. `origin` is the window's top-left corner on the
// screen, in the screen's pixels. Layouts are polished first, so the rectangles are the ones the
// next frame shows.
QJsonObject describeView(QQuickWindow& window, QPoint origin);

}  // namespace proctyl::embedding
