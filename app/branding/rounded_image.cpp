#include "rounded_image.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <cmath>

namespace proctyl {

namespace {

// Points `reader` at the image.
void open(QImageReader& reader, const QString& path) {
    // By the format its name gives, first: told nothing, or left to look at the contents, the
    // reader loads every image format plugin to ask it about the file (four libraries, for a
    // PNG that Qt reads itself).
    reader.setFileName(path);
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    if (reader.canRead())
        return;
    reader.setFileName(path);
    reader.setFormat(QByteArray());
    reader.setAutoDetectImageFormat(true);
}

}  // namespace

RoundedImage::RoundedImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &QQuickItem::implicitWidthChanged, this, &RoundedImage::readAhead);
    connect(this, &QQuickItem::implicitHeightChanged, this, &RoundedImage::readAhead);
}

QImage RoundedImage::read(const QString& path, QSize pixels) {
    QImageReader reader;
    open(reader, path);
    // Decoded whole and scaled smoothly where the format cannot decode at a size.
    reader.setScaledSize(pixels);
    return reader.read();
}

QSize RoundedImage::pixelsFor(QSizeF size) const {
    const qreal ratio =
        window() ? window()->effectiveDevicePixelRatio() : qGuiApp->devicePixelRatio();
    return {int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))};
}

void RoundedImage::readAhead() {
    if (!loadable_)
        return;
    const QSize pixels = pixelsFor({implicitWidth(), implicitHeight()});
    if (pixels.isEmpty() || pixels == aheadPixels_ || pixels == scaled_.size())
        return;
    aheadPixels_ = pixels;
    ahead_ = std::async(std::launch::async, &RoundedImage::read, path_, pixels);
}

void RoundedImage::itemChange(ItemChange change, const ItemChangeData& value) {
    // The window's pixel ratio may differ from the one read ahead for.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        readAhead();
    QQuickPaintedItem::itemChange(change, value);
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
    open(reader, path_);
    loadable_ = reader.canRead() && reader.size().isValid();
    scaled_ = QImage();
    aheadPixels_ = QSize();
    readAhead();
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
    const QSize pixels = pixelsFor(size());
    if (pixels.isEmpty())
        return;
    if (scaled_.size() != pixels) {
        if (ahead_.valid() && aheadPixels_ == pixels) {
            scaled_ = ahead_.get();
        } else {
            scaled_ = read(path_, pixels);
        }
        aheadPixels_ = QSize();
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
