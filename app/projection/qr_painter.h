#pragma once

#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;

namespace qrcodegen {
class QrCode;
}

namespace proctyl {

// A QR code of a text and how it is painted: black modules on white with a quiet zone of four
// modules, anchored at the top-left corner of the area.
class QrPainter {
public:
    // Encodes the UTF-8 bytes of `text` in byte mode at level M, in the smallest version that
    // holds them, with the mask of the lowest penalty. A text too long for any version gives no
    // symbol: the area is painted white.
    explicit QrPainter(const QString& text);

    bool hasSymbol() const { return symbol_ != nullptr; }
    // The side of the symbol in modules (17 + 4 × version); 0 without a symbol.
    int moduleCount() const;
    int version() const;
    // The side of the painted code in modules, quiet zone included; 0 without a symbol.
    int modulesAcross() const;
    bool isDark(int row, int column) const;

    // Paints onto `painter` an area of `size` from its origin.
    void paint(QPainter& painter, QSizeF size) const;

    // Whether painting this one instead of `old` changes the picture: every new encoding does.
    bool shouldRepaint(const QrPainter& old) const { return symbol_ != old.symbol_; }

private:
    std::shared_ptr<const qrcodegen::QrCode> symbol_;
};

}  // namespace proctyl
