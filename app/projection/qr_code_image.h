#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>
#include <QString>

#include "qr_painter.h"

namespace proctyl {

// The painted area of QrCodeView: a QR code of `data`, at whatever size its parent gives it.
class QrCodeImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The text to encode; every assignment encodes it anew.
    Q_PROPERTY(QString data READ data WRITE setData NOTIFY dataChanged)
    // Modules across the code with its quiet zone: the page sizes the square by whole pixels of
    // each.
    Q_PROPERTY(int modulesAcross READ modulesAcross NOTIFY dataChanged)

public:
    explicit QrCodeImage(QQuickItem* parent = nullptr);

    QString data() const { return data_; }
    void setData(const QString& data);
    int modulesAcross() const { return painter_.modulesAcross(); }

    void paint(QPainter* painter) override;

signals:
    void dataChanged();

private:
    QString data_;
    QrPainter painter_;
};

}  // namespace proctyl
