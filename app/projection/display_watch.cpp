/*
 * Folds the screen events that can alter the displays, or the watched window's place among them,
 * into one signal without details, so receivers read the screens again.
 */
#include "display_watch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace proctyl {

DisplayWatch::DisplayWatch(QObject* parent) : QObject(parent) {
    for (QScreen* screen : QGuiApplication::screens()) follow(screen);
    // A screen added later is followed too, before its arrival is announced.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        follow(screen);
        emit changed();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &DisplayWatch::changed);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &DisplayWatch::changed);
}

void DisplayWatch::watchWindow(QWindow* window) {
    if (window == window_)
        return;
    // Otherwise the former window would still report its moves between screens.
    if (window_)
        disconnect(window_, nullptr, this, nullptr);
    window_ = window;
    if (window_)
        connect(window_, &QWindow::screenChanged, this, &DisplayWatch::changed);
    emit changed();
}

void DisplayWatch::follow(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &DisplayWatch::changed);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &DisplayWatch::changed);
    // QScreen has no separate signal for its pixel ratio; that property notifies through this one.
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, &DisplayWatch::changed);
}

}  // namespace proctyl
