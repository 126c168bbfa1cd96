#include "rounded_image.h"

#include <QPainter>
#include <QPainterPath>

namespace proctyl {

RoundedImage::RoundedImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void RoundedImage::setSource(const QUrl& source) {
    if (source == source_) return;
    source_ = source;
    const QString path = source.isLocalFile() ? source.toLocalFile()
                         : source.scheme() == u"qrc" ? u':' + source.path()
                                                     : source.toString();
    image_ = QImage(path);
    emit sourceChanged();
    update();
}

void RoundedImage::setRadius(qreal radius) {
    if (qFuzzyCompare(radius, radius_)) return;
    radius_ = radius;
    emit radiusChanged();
    update();
}

void RoundedImage::paint(QPainter* painter) {
    if (image_.isNull()) return;
    const QRectF area(0, 0, width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath corners;
    corners.addRoundedRect(area, radius_, radius_);
    painter->setClipPath(corners);
    painter->drawImage(area, image_);
}

}  // namespace proctyl
