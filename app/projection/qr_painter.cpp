#include "qr_painter.h"

#include <QDebug>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <qrcodegen.hpp>
#include <vector>

#include "projection_colours.h"

namespace proctyl {

namespace {

constexpr int kQuietModules = 4;

std::shared_ptr<const qrcodegen::QrCode> encode(const QString& text) {
    using qrcodegen::QrCode;
    using qrcodegen::QrSegment;
    const QByteArray utf8 = text.toUtf8();
    const std::vector<std::uint8_t> bytes(utf8.begin(), utf8.end());
    const std::vector<QrSegment> segments{QrSegment::makeBytes(bytes)};
    try {
        // Boosting is off: the library would otherwise raise the level above M where it fits.
        return std::make_shared<const QrCode>(QrCode::encodeSegments(
            segments, QrCode::Ecc::MEDIUM, QrCode::MIN_VERSION, QrCode::MAX_VERSION, -1, false));
    } catch (const qrcodegen::data_too_long& error) {
        // Thrown out of a property setter it would end the program.
        qWarning().noquote() << "No QR code for a text of" << bytes.size()
                             << "bytes:" << error.what();
        return nullptr;
    }
}

}  // namespace

QrPainter::QrPainter(const QString& text) : symbol_(encode(text)) {}

int QrPainter::moduleCount() const {
    return symbol_ ? symbol_->getSize() : 0;
}

int QrPainter::modulesAcross() const {
    return symbol_ ? moduleCount() + 2 * kQuietModules : 0;
}

int QrPainter::version() const {
    return symbol_ ? symbol_->getVersion() : 0;
}

bool QrPainter::isDark(int row, int column) const {
    return symbol_ && symbol_->getModule(column, row);
}

void QrPainter::paint(QPainter& painter, QSizeF size) const {
    const int n = moduleCount();
    const qreal m = std::min(size.width(), size.height()) / (n + 2 * kQuietModules);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(QPointF(0, 0), size), projectionPaper());
    // Each module's edges on whole device pixels, shared with its neighbours: no seam between
    // two dark modules, and no dark module wider than a light one. In a square of whole device
    // pixels per module (the projection's), every module is exactly that many.
    const qreal scale = std::abs(painter.deviceTransform().m11());
    const auto snap = [ratio = scale > 0 ? scale : 1](qreal at) {
        return std::round(at * ratio) / ratio;
    };
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (!isDark(r, c))
                continue;
            painter.fillRect(
                QRectF(
                    QPointF(snap((c + kQuietModules) * m), snap((r + kQuietModules) * m)),
                    QPointF(snap((c + kQuietModules + 1) * m), snap((r + kQuietModules + 1) * m))),
                projectionInk());
        }
    }
    painter.restore();
}

}  // namespace proctyl
