#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

namespace talvir::ui {

// One style of the type scale. A QML Text shows it exactly with font, lineHeight (in pixels,
// lineHeightMode Text.FixedHeight) and color; TalvirText applies all three.
class TalvirTextStyle {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QFont font READ font CONSTANT)
    Q_PROPERTY(qreal lineHeight READ lineHeight CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(int size READ size CONSTANT)
    Q_PROPERTY(int weight READ weight CONSTANT)
    Q_PROPERTY(qreal letterSpacing READ letterSpacing CONSTANT)
    Q_PROPERTY(qreal height READ height CONSTANT)

public:
    TalvirTextStyle() = default;
    TalvirTextStyle(const QString& family, int size, int weight, qreal letterSpacing,
                    qreal lineHeight, QColor color);

    QFont font() const;
    // Line height in pixels.
    qreal lineHeight() const { return lineHeight_; }
    QColor color() const { return color_; }
    // Font size in pixels.
    int size() const { return size_; }
    // CSS weight, 100 to 900 (as QFont::Weight).
    int weight() const { return weight_; }
    qreal letterSpacing() const { return letterSpacing_; }
    // Line height as a factor of the size.
    qreal height() const { return size_ > 0 ? lineHeight_ / size_ : 0; }

    Q_INVOKABLE talvir::ui::TalvirTextStyle withColor(const QColor& color) const;
    Q_INVOKABLE talvir::ui::TalvirTextStyle withWeight(int weight) const;
    // The style `factor` times larger (size, line height and letter spacing), for a reader who
    // asked the system for bigger text. Whole pixels, so text stays sharp.
    TalvirTextStyle scaled(qreal factor) const;

    friend bool operator==(const TalvirTextStyle&, const TalvirTextStyle&) = default;

private:
    QString family_;
    int size_ = 0;
    int weight_ = 400;
    qreal letterSpacing_ = 0;
    qreal lineHeight_ = 0;
    QColor color_;
};

}  // namespace talvir::ui
