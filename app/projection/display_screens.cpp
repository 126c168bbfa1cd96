/*
 * Converts between Qt's screens and display values or positions; a position holds only until the
 * screen list changes.
 */
#include "display_screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace proctyl {

DisplayInfo displayOf(const QScreen& screen) {
    const QString model = screen.model().trimmed();
    return {.name = model.isEmpty() ? screen.name() : model,
            .geometry = screen.geometry(),
            .pixelRatio = screen.devicePixelRatio()};
}

QList<DisplayInfo> systemDisplays() {
    QList<DisplayInfo> displays;
    for (const QScreen* screen : QGuiApplication::screens()) displays.append(displayOf(*screen));
    return displays;
}

int displayIndexOf(const QScreen* screen) {
    // A screen that has left the list gives -1; the cast only matches the list's element type.
    return screen ? int(QGuiApplication::screens().indexOf(const_cast<QScreen*>(screen))) : -1;
}

QScreen* screenAt(int index) {
    // `value` gives null for -1 or a position past the end.
    return QGuiApplication::screens().value(index, nullptr);
}

}  // namespace proctyl
