#include "rounded_image.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <cmath>

namespace proctyl {

void RoundedImage::open(QImageReader& reader) const {
    // By the format its name gives, first: told nothing, or left to look at the contents, the
    // reader loads every image format plugin to ask it about the file (four libraries, for a
    // PNG that Qt reads itself).
    reader.setFileName(path_);
    reader.setFormat(QFileInfo(path_).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    if (reader.canRead())
        return;
    reader.setFileName(path_);
    reader.setFormat(QByteArray());
    reader.setAutoDetectImageFormat(true);
}

RoundedImage::RoundedImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void RoundedImage::setSource(const QUrl& source) {
    if (source == source_)
        return;
    source_ = source;
    const QString path = source.isLocalFile()        ? source.toLocalFile()
                         : source.scheme() == u"qrc" ? u':' + source.path()
                                                     : source.toString();
    path_ = path;
    QImageReader reader;
    open(reader);
    loadable_ = reader.canRead() && reader.size().isValid();
    scaled_ = QImage();
    emit sourceChanged();
    update();
}

void RoundedImage::setRadius(qreal radius) {
    if (qFuzzyCompare(radius, radius_))
        return;
    radius_ = radius;
    emit radiusChanged();
    update();
}

void RoundedImage::paint(QPainter* painter) {
    if (!loadable_)
        return;
    const QRectF area(0, 0, width(), height());
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (pixels.isEmpty())
        return;
    if (scaled_.size() != pixels) {
        QImageReader reader;
        open(reader);
        // Decoded whole and scaled smoothly where the format cannot decode at a size.
        reader.setScaledSize(pixels);
        scaled_ = reader.read();
        if (scaled_.isNull())
            return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath corners;
    corners.addRoundedRect(area, radius_, radius_);
    painter->setClipPath(corners);
    painter->drawImage(area, scaled_);
}

}  // namespace proctyl
