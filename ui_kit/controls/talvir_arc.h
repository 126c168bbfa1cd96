#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>
#include <QTimer>

namespace talvir::ui {

// A round-capped arc on the circle inside the item, clockwise from the top over `sweep`
// degrees, painted with QPainter's anti-aliasing into a texture of its own. Not a Canvas: a
// Canvas's texture goes into the scene graph's shared atlas, which grows to a texture many times
// the ring's size, and its painting runs through a JavaScript context.
//
// While `turning`, the arc turns as a whole, once a second in 24 steps, from a timer of its own.
// Every step redraws the whole window, which a software rasteriser (and a machine without a
// graphics driver) pays for in full; an animation would redraw it at the display's rate, or
// without end where the display sets no rate, for a ring of 20 pixels. (A QML Timer would not
// do either: it runs on the animation clock, and each of its restarts asks for a frame too.)
class TalvirArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal sweep READ sweep WRITE setSweep NOTIFY sweepChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    Q_PROPERTY(bool turning READ turning WRITE setTurning NOTIFY turningChanged)

public:
    static constexpr int kStepsPerTurn = 24;
    static constexpr int kStepMs = 1000 / kStepsPerTurn;

    explicit TalvirArc(QQuickItem* parent = nullptr);

    qreal sweep() const { return sweep_; }
    void setSweep(qreal sweep);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    qreal strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(qreal width);
    bool turning() const { return turner_.isActive(); }
    // Stopping puts the arc back at the top.
    void setTurning(bool turning);

    void paint(QPainter* painter) override;

signals:
    void sweepChanged();
    void colorChanged();
    void strokeWidthChanged();
    void turningChanged();

private:
    qreal sweep_ = 270;
    QColor color_ = Qt::black;
    qreal strokeWidth_ = 4;
    QTimer turner_;
};

}  // namespace talvir::ui
