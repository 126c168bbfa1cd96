/*
 * Fills the type scale from one table of sizes, weights, spacings and line heights, and makes
 * enlarged copies of it. build() sets family and colours once for the whole scale; scaled() leaves
 * those alone and passes each style through TalvirTextStyle::scaled.
 */
#include "type_scale.h"

namespace talvir::ui {

TalvirTypeScale TalvirTypeScale::build(const QString& family, QColor textColor, QColor mutedColor) {
    auto style = [&](int size, int weight, qreal letterSpacing, qreal lineHeight) {
        return TalvirTextStyle(family, size, weight, letterSpacing, lineHeight, textColor);
    };
    TalvirTypeScale scale;
    // Letter spacing is in pixels and tightens with size, from 0 at 18 px to -1 at 48 px.
    scale.displayLarge = style(48, 700, -1.0, 56);
    scale.displayMedium = style(36, 700, -0.8, 44);
    scale.displaySmall = style(30, 700, -0.6, 36);
    scale.headlineLarge = style(28, 700, -0.5, 36);
    scale.headlineMedium = style(24, 700, -0.4, 32);
    scale.headlineSmall = style(20, 600, -0.2, 28);
    scale.titleLarge = style(18, 600, 0, 28);
    scale.titleMedium = style(16, 600, 0, 24);
    scale.titleSmall = style(14, 600, 0, 20);
    scale.bodyLarge = style(16, 400, 0, 24);
    scale.bodyMedium = style(14, 400, 0, 20);
    scale.bodySmall = style(12, 400, 0, 16).withColor(mutedColor);
    scale.labelLarge = style(14, 500, 0, 20);
    scale.labelMedium = style(12, 500, 0, 16);
    scale.labelSmall = style(11, 500, 0, 16);
    // Derived from labelLarge, so it must come after it; it keeps the 14/20 size and differs only
    // in weight.
    scale.buttonLabel = scale.labelLarge.withWeight(600);
    return scale;
}

TalvirTypeScale TalvirTypeScale::scaled(qreal factor) const {
    TalvirTypeScale scale = *this;
    // The pointers refer to the copy, so each style is replaced in place. A style added to the
    // class must be listed here too, or it keeps its size when the text is enlarged.
    for (TalvirTextStyle* style :
         {&scale.displayLarge, &scale.displayMedium, &scale.displaySmall, &scale.headlineLarge,
          &scale.headlineMedium, &scale.headlineSmall, &scale.titleLarge, &scale.titleMedium,
          &scale.titleSmall, &scale.bodyLarge, &scale.bodyMedium, &scale.bodySmall,
          &scale.labelLarge, &scale.labelMedium, &scale.labelSmall, &scale.buttonLabel})
        *style = style->scaled(factor);
    return scale;
}

}  // namespace talvir::ui
