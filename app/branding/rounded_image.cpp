#include "rounded_image.h"

#include <QCache>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <cmath>

namespace proctyl {

namespace {

// Points `reader` at the image at `path`.
void openImage(QImageReader& reader, const QString& path) {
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

// The pictures read so far, by file and size, shared by every item of the process: each brand
// bar draws the logo (the start view's, then the main page's), and reading the 512-pixel file
// takes milliseconds, inside a frame's synchronisation, when the UI thread waits. paint() runs
// on the render thread, hence the lock. Only small copies are kept.
class ScaledImages {
public:
    QImage read(const QString& path, QSize pixels) {
        const QString key =
            QStringLiteral("%1@%2x%3").arg(path).arg(pixels.width()).arg(pixels.height());
        {
            const QMutexLocker locked(&mutex_);
            if (const QImage* known = images_.object(key))
                return *known;
        }
        QImageReader reader;
        openImage(reader, path);
        // Decoded whole and scaled smoothly where the format cannot decode at a size.
        reader.setScaledSize(pixels);
        const QImage image = reader.read();
        if (!image.isNull()) {
            const QMutexLocker locked(&mutex_);
            images_.insert(key, new QImage(image), qsizetype(image.sizeInBytes()));
        }
        return image;
    }

private:
    QMutex mutex_;
    // In bytes: a few logos at the sizes they are drawn.
    QCache<QString, QImage> images_{qsizetype(1) << 20};
};

ScaledImages& scaledImages() {
    static ScaledImages images;
    return images;
}

}  // namespace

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
    openImage(reader, path_);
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
        scaled_ = scaledImages().read(path_, pixels);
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
