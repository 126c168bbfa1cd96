/*
 * Stores the numbers of one text style and derives variants from it. Each deriving method copies
 * the style, changes the copy and returns it, so calls can be chained and the source stays as it
 * was.
 */
#include "text_style.h"

namespace talvir::ui {

TalvirTextStyle::TalvirTextStyle(const QString& family, int size, int weight, qreal letterSpacing,
                                 qreal lineHeight, QColor color)
    : family_(family),
      size_(size),
      weight_(weight),
      letterSpacing_(letterSpacing),
      lineHeight_(lineHeight),
      color_(color) {}

QFont TalvirTextStyle::font() const {
    QFont font(family_);
    // Qt rejects a pixel size of 0 or less with a warning, so a default-constructed style yields a
    // font without this size.
    font.setPixelSize(size_);
    font.setWeight(static_cast<QFont::Weight>(weight_));
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing_);
    return font;
}

TalvirTextStyle TalvirTextStyle::withColor(const QColor& color) const {
    TalvirTextStyle style = *this;
    style.color_ = color;
    return style;
}

TalvirTextStyle TalvirTextStyle::withWeight(int weight) const {
    TalvirTextStyle style = *this;
    style.weight_ = weight;
    return style;
}

TalvirTextStyle TalvirTextStyle::scaled(qreal factor) const {
    TalvirTextStyle style = *this;
    // At factor 1.3 a 14/20 style becomes 18/26 (18.2 rounds down); letter spacing stays
    // fractional.
    style.size_ = qRound(size_ * factor);
    style.lineHeight_ = qRound(lineHeight_ * factor);
    style.letterSpacing_ = letterSpacing_ * factor;
    return style;
}

}  // namespace talvir::ui
