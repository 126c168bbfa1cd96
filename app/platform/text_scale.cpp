#include "text_scale.h"

#include <QFont>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace proctyl {

namespace {

constexpr qreal smallestScale = 1.0;
constexpr qreal largestScale = 3.0;

}  // namespace

qreal textScaleFor(const QString& variable, qreal systemPointSize) {
    bool given = false;
    const double fromVariable = variable.toDouble(&given);
    // "nan" or "inf" would lay out every text at no size at all, or without end.
    if (given && std::isfinite(fromVariable) && fromVariable >= smallestScale &&
        fromVariable <= largestScale)
        return fromVariable;
    const qreal fromSystem = systemPointSize / 9.0;
    if (!std::isfinite(fromSystem))
        return smallestScale;
    return std::clamp<qreal>(fromSystem, smallestScale, largestScale);
}

qreal systemTextScale() {
    return textScaleFor(qEnvironmentVariable("TALVIR_TEXT_SCALE"),
                        QGuiApplication::font().pointSizeF());
}

}  // namespace proctyl
