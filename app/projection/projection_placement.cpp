#include "projection_placement.h"

#include <cmath>

namespace proctyl {

ProjectionPlacement projectionPlacement(const DisplayInfo& display) {
    // A scale the system did not give (none, or nonsense) is taken as 100 %.
    const qreal ratio =
        std::isfinite(display.pixelRatio) && display.pixelRatio > 0 ? display.pixelRatio : 1;
    const QSize pixels(int(std::lround(display.geometry.width() * ratio)),
                       int(std::lround(display.geometry.height() * ratio)));
    return {.geometry = display.geometry, .devicePixels = pixels, .pixelRatio = ratio};
}

}  // namespace proctyl
