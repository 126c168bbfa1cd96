#include "projection_layout.h"

#include <algorithm>
#include <cmath>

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

QRectF wholePixelSquare(const QRectF& area, qreal ratio) {
    if (ratio <= 0 || area.isEmpty())
        return {};
    // In device pixels, shrunk inwards to whole ones, then the largest square that fits, centred.
    const qreal left = std::ceil(area.left() * ratio - 1e-6);
    const qreal top = std::ceil(area.top() * ratio - 1e-6);
    const qreal right = std::floor(area.right() * ratio + 1e-6);
    const qreal bottom = std::floor(area.bottom() * ratio + 1e-6);
    const qreal side = std::max<qreal>(0, std::min(right - left, bottom - top));
    const qreal x = left + std::floor((right - left - side) / 2);
    const qreal y = top + std::floor((bottom - top - side) / 2);
    return QRectF(x / ratio, y / ratio, side / ratio, side / ratio);
}

QRectF wholeModuleSquare(const QRectF& area, qreal ratio, int modules) {
    const QRectF pixels = wholePixelSquare(area, ratio);
    if (modules <= 0 || pixels.isEmpty())
        return pixels;
    const qreal side = std::round(pixels.width() * ratio);
    const qreal perModule = std::floor(side / modules);
    if (perModule < 1)
        return pixels;
    const qreal shrunk = perModule * modules;
    // Shrunk about the centre by whole device pixels, the left and top edges stay on them.
    const qreal inset = std::floor((side - shrunk) / 2);
    const qreal x = std::round(pixels.x() * ratio) + inset;
    const qreal y = std::round(pixels.y() * ratio) + inset;
    return QRectF(x / ratio, y / ratio, shrunk / ratio, shrunk / ratio);
}

qreal shrinkToFit(qreal natural, qreal available) {
    if (natural <= 0)
        return 1;
    return std::clamp(available / natural, qreal(0), qreal(1));
}

}  // namespace proctyl
