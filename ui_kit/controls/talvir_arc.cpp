/*
 * Paints an arc whose sweep, colour and stroke setters signal and request a repaint only when the
 * value changes. Turning leaves the painted texture alone: the timer merely rotates the item, so a
 * step needs no paint().
 */
#include "talvir_arc.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace talvir::ui {

TalvirArc::TalvirArc(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    turner_.setInterval(kStepMs);
    turner_.setTimerType(Qt::PreciseTimer);
    connect(&turner_, &QTimer::timeout, this, [this] {
        const qreal step = 360.0 / kStepsPerTurn;
        // Snaps to the nearest multiple of 15 degrees before adding one step, so rounding errors
        // do not build up; from 345 the sum 360 wraps to 0.
        setRotation(std::fmod(std::round(rotation() / step) * step + step, 360.0));
    });
}

void TalvirArc::setSweep(qreal sweep) {
    if (qFuzzyCompare(sweep, sweep_))
        return;
    sweep_ = sweep;
    emit sweepChanged();
    update();
}

void TalvirArc::setColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    emit colorChanged();
    update();
}

void TalvirArc::setStrokeWidth(qreal width) {
    if (qFuzzyCompare(width, strokeWidth_))
        return;
    strokeWidth_ = width;
    emit strokeWidthChanged();
    update();
}

void TalvirArc::setTurning(bool turning) {
    if (turning == turner_.isActive())
        return;
    if (turning) {
        turner_.start();
    } else {
        turner_.stop();
        setRotation(0);
    }
    emit turningChanged();
}

void TalvirArc::paint(QPainter* painter) {
    const qreal sweep = std::min<qreal>(sweep_, 360);
    // Written as !(x > 0) so that NaN returns here too, along with zero and negative values.
    if (!(sweep > 0) || !(strokeWidth_ > 0))
        return;
    const qreal side = std::min(width(), height());
    // The pen straddles the circle, so half its width must fit outside the radius: side 40 and
    // stroke 4 give 18, with the outer edge at 20.
    const qreal radius = (side - strokeWidth_) / 2;
    if (!(radius > 0))
        return;
    const QPointF centre(width() / 2, height() / 2);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(color_, strokeWidth_, Qt::SolidLine, Qt::RoundCap));
    if (sweep >= 360) {
        painter->drawEllipse(circle);
        return;
    }
    // QPainter counts sixteenths of a degree anticlockwise from three o'clock.
    painter->drawArc(circle, 90 * 16, -int(std::lround(sweep * 16)));
}

}  // namespace talvir::ui
