#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QRectF>
#include <QSizeF>

namespace proctyl {

// Where the projection page puts its text column and its QR code, in page coordinates.
struct ProjectionLayout {
    Q_GADGET
    QML_VALUE_TYPE(projectionLayout)
    Q_PROPERTY(QRectF mainArea MEMBER mainArea CONSTANT)
    Q_PROPERTY(bool landscape MEMBER landscape CONSTANT)
    Q_PROPERTY(qreal qrSide MEMBER qrSide CONSTANT)
    Q_PROPERTY(QRectF textColumn MEMBER textColumn CONSTANT)
    Q_PROPERTY(QRectF qrSquare MEMBER qrSquare CONSTANT)

public:
    QRectF mainArea;  // the page less its margins
    bool landscape = true;
    qreal qrSide = 0;
    QRectF textColumn;
    QRectF qrSquare;

    bool operator==(const ProjectionLayout&) const = default;
};

// The layout of a projection page of `page` size.
ProjectionLayout projectionLayout(QSizeF page);

// The largest square inside `area` whose edges lie on whole device pixels at `ratio` device pixels
// per logical pixel (the origin of `area`'s coordinates lies on one), centred in it: a code drawn
// there pixel for pixel has no module edge between two pixels.
QRectF wholePixelSquare(const QRectF& area, qreal ratio);

// The square for a QR code `modules` modules across (its quiet zone included) inside `area`: the
// largest on whole device pixels whose side holds a whole number of device pixels per module at
// `ratio`, centred, so that every module is drawn the same whole pixels. wholePixelSquare when
// not even one device pixel per module fits.
QRectF wholeModuleSquare(const QRectF& area, qreal ratio, int modules);

// The scale that brings `natural` down to `available`; never above 1.
qreal shrinkToFit(qreal natural, qreal available);

}  // namespace proctyl
