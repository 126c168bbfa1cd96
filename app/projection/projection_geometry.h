#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "projection_layout.h"

namespace proctyl {

// The projection page's arithmetic for its views.
class ProjectionGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE proctyl::ProjectionLayout layout(qreal width, qreal height) const {
        return projectionLayout(QSizeF(width, height));
    }
    Q_INVOKABLE QRectF wholePixelSquare(const QRectF& area, qreal ratio) const {
        return proctyl::wholePixelSquare(area, ratio);
    }
    Q_INVOKABLE qreal shrinkToFit(qreal natural, qreal available) const {
        return proctyl::shrinkToFit(natural, available);
    }
};

}  // namespace proctyl
