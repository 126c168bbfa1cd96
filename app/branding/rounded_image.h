#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

namespace proctyl {

// An image clipped, with anti-aliasing, to a rounded square of the given corner radius. The image
// is read at the size it is drawn (item size × device pixel ratio), scaled smoothly, and only that
// copy is kept: the logo's 512-pixel file takes 1 MiB decoded, drawn at 40 pixels. Each file is
// read once for each size, for all the items of the process.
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

signals:
    void sourceChanged();
    void radiusChanged();

private:
    QUrl source_;
    QString path_;
    bool loadable_ = false;
    // Read when first painted at a size; only paint() touches it.
    QImage scaled_;
    qreal radius_ = 0;
};

}  // namespace proctyl
