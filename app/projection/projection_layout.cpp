#include "projection_layout.h"

#include <algorithm>

namespace proctyl {

namespace {

constexpr qreal kLeft = 32, kTop = 64, kRight = 32, kBottom = 32;
constexpr qreal kMinQr = 120;
constexpr qreal kColumnGapLandscape = 32, kColumnGapPortrait = 24;

}  // namespace

ProjectionLayout projectionLayout(QSizeF page) {
    ProjectionLayout layout;
    const qreal w = std::max<qreal>(0, page.width() - kLeft - kRight);
    const qreal h = std::max<qreal>(0, page.height() - kTop - kBottom);
    layout.mainArea = QRectF(kLeft, kTop, w, h);
    layout.landscape = w >= h;

    const qreal wanted = layout.landscape ? 0.42 * w : w;
    const qreal upper = layout.landscape ? 0.9 * h : 0.5 * h;
    if (upper >= kMinQr) {
        layout.qrSide = std::clamp(wanted, kMinQr, upper);
    } else {
        // Too low a window for the 120 minimum: the upper bound keeps the whole code inside the
        // main area's height, and it is never made wider than the area either.
        layout.qrSide = std::min(upper, w);
    }
    const qreal q = layout.qrSide;

    if (layout.landscape) {
        layout.textColumn = QRectF(kLeft, kTop, std::max<qreal>(0, w - kColumnGapLandscape - q), h);
        layout.qrSquare = QRectF(kLeft + w - q, kTop + (h - q) / 2, q, q);
    } else {
        layout.textColumn = QRectF(kLeft, kTop, w, std::max<qreal>(0, h - kColumnGapPortrait - q));
        layout.qrSquare = QRectF(kLeft + (w - q) / 2, kTop + h - q, q, q);
    }
    return layout;
}

qreal shrinkToFit(qreal natural, qreal available) {
    if (natural <= 0)
        return 1;
    return std::clamp(available / natural, qreal(0), qreal(1));
}

}  // namespace proctyl
