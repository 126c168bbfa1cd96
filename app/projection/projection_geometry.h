#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

#include "projection_colours.h"
#include "projection_layout.h"

namespace proctyl {

// The projection page's arithmetic and fixed colours for its views.
class ProjectionGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The page's background and its large address, the colours of its QR code.
    Q_PROPERTY(QColor paper READ paper CONSTANT)
    Q_PROPERTY(QColor ink READ ink CONSTANT)

public:
    using QObject::QObject;

    QColor paper() const { return projectionPaper(); }
    QColor ink() const { return projectionInk(); }

    Q_INVOKABLE proctyl::ProjectionLayout layout(qreal width, qreal height) const {
        return projectionLayout(QSizeF(width, height));
    }
    Q_INVOKABLE QRectF wholePixelSquare(const QRectF& area, qreal ratio) const {
        return proctyl::wholePixelSquare(area, ratio);
    }
    Q_INVOKABLE QRectF wholeModuleSquare(const QRectF& area, qreal ratio, int modules) const {
        return proctyl::wholeModuleSquare(area, ratio, modules);
    }
    Q_INVOKABLE qreal shrinkToFit(qreal natural, qreal available) const {
        return proctyl::shrinkToFit(natural, available);
    }
};

}  // namespace proctyl
