#pragma once

#include <QRect>
#include <QSize>

#include "display_choice.h"

namespace proctyl {

// Where the projection's window goes on the display chosen for it: it covers the display, in the
// display's own scale (a projector at 200 % and a laptop at 125 % each have their own).
struct ProjectionPlacement {
    QRect geometry;      // logical pixels, in the desktop's coordinates
    QSize devicePixels;  // the window's size in the display's pixels
    qreal pixelRatio = 1;

    bool operator==(const ProjectionPlacement&) const = default;
};

ProjectionPlacement projectionPlacement(const DisplayInfo& display);

}  // namespace proctyl
