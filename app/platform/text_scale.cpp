/*
 * Derives the text scale from an environment variable or else the application font, held between 1
 * and 3.
 */
#include "text_scale.h"

#include <QFont>
#include <QGuiApplication>
#include <algorithm>

namespace proctyl {

qreal systemTextScale() {
    bool given = false;
    const double fromEnvironment = qEnvironmentVariable("TALVIR_TEXT_SCALE").toDouble(&given);
    // Text that is not a number falls back to the font: 12 points give 12 / 9, about 1.33.
    const qreal scale = given ? fromEnvironment : QGuiApplication::font().pointSizeF() / 9.0;
    return std::clamp<qreal>(scale, 1.0, 3.0);
}

}  // namespace proctyl
