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
    // Half a device pixel more each way, so that neighbouring dark modules leave no seam. In
    // logical pixels at more than one device pixel each it would widen every dark module by a
    // whole device pixel, so it is half of one of the device's.
    const qreal scale = std::abs(painter.deviceTransform().m11());
    const qreal overlap = 0.5 / (scale > 0 ? scale : 1);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (!isDark(r, c))
                continue;
            painter.fillRect(
                QRectF((c + kQuietModules) * m, (r + kQuietModules) * m, m + overlap, m + overlap),
                projectionInk());
        }
    }
    painter.restore();
}

}  // namespace proctyl
