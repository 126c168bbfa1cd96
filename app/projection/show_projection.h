#pragma once

#include <QCoroTask>
#include <QStringList>

class QQuickItem;

namespace proctyl {

class MethodChannels;

// Shows the projection page of `urls` full screen on the navigator above `context`, through the
// window-control plugin behind `channels`. Ends once the page has been closed and the window has
// left full screen; a failure to leave full screen ends it with that failure (the page is closed
// by then). Entering full screen is not waited for and its failure does not touch the page.
QCoro::Task<> showProjection(MethodChannels* channels, QQuickItem* context, QStringList urls);

}  // namespace proctyl
