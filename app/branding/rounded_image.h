#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <future>

class QImageReader;

namespace proctyl {

// An image clipped, with anti-aliasing, to a rounded square of the given corner radius. The image
// is read at the size it is drawn (item size × device pixel ratio), scaled smoothly, and only that
// copy is kept: the logo's 512-pixel file takes 1 MiB decoded, drawn at 40 pixels. Where the item
// has its implicit size with its source, the image is read at that size on a thread of its own, so
// that the first frame does not wait for the decoding (3 ms for the logo) on the thread that
// draws it.
class RoundedImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY sourceChanged)

public:
    explicit RoundedImage(QQuickItem* parent = nullptr);

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    bool loaded() const { return loadable_; }

    void paint(QPainter* painter) override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

signals:
    void sourceChanged();
    void radiusChanged();

private:
    // Reads the image at `pixels`, or a null image.
    static QImage read(const QString& path, QSize pixels);
    // The size in pixels the image is drawn at, for a size in points.
    QSize pixelsFor(QSizeF size) const;
    // Starts reading the image at its implicit size, where it is known and not read yet.
    void readAhead();

    QUrl source_;
    QString path_;
    bool loadable_ = false;
    // Read when first painted at a size; only paint() touches it.
    QImage scaled_;
    // The image being read ahead, and at what size. Set on the item's thread and taken by paint(),
    // which runs while that thread waits for the scene to be synchronised.
    std::future<QImage> ahead_;
    QSize aheadPixels_;
    qreal radius_ = 0;
};

}  // namespace proctyl
