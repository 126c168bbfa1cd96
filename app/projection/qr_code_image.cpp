#include "qr_code_image.h"

#include <QPainter>

namespace proctyl {

QrCodeImage::QrCodeImage(QQuickItem* parent) : QQuickPaintedItem(parent), painter_(QString()) {
    setOpaquePainting(true);
    setAntialiasing(false);
    // Drawn texel for texel, never filtered: a smoothed texture gives every module edge a grey
    // row of pixels.
    setSmooth(false);
}

void QrCodeImage::setData(const QString& data) {
    QrPainter next(data);
    const bool repaint = next.shouldRepaint(painter_);
    painter_ = std::move(next);
    if (repaint)
        update();
    if (data == data_)
        return;
    data_ = data;
    emit dataChanged();
}

void QrCodeImage::paint(QPainter* painter) {
    painter_.paint(*painter, QSizeF(width(), height()));
}

}  // namespace proctyl
