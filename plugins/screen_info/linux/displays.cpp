/*
 * Builds a JSON array with one object per Qt screen; without screens the array is empty.
 */
#include "displays.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QScreen>

#include "channels/screen_info_protocol.h"

namespace proctyl::screen_info {

QJsonArray displays() {
    QJsonArray list;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Qt reports geometry in device-independent pixels, so it goes out undivided: a screen
        // 3840 pixels wide at ratio 2 has width 1920.
        const QRect geometry = screen->geometry();
        list.append(QJsonObject{
            {QLatin1String(kNameKey), screen->name()},
            {QLatin1String(kXKey), geometry.x()},
            {QLatin1String(kYKey), geometry.y()},
            {QLatin1String(kWidthKey), geometry.width()},
            {QLatin1String(kHeightKey), geometry.height()},
            {QLatin1String(kDevicePixelRatioKey), screen->devicePixelRatio()},
            {QLatin1String(kPrimaryKey), screen == primary},
        });
    }
    return list;
}

}  // namespace proctyl::screen_info
