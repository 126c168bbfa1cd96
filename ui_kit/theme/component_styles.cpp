#include "component_styles.h"

#include "theme.h"

namespace talvir::ui {

namespace {

// The sizes and paddings of the controls around the text, `factor` times the usual: a button
// around a label twice as large is twice as high. Radii and line widths stay.
void scaleSizes(TalvirComponentStyles& s, qreal factor) {
    for (qreal* size : {&s.topAppBar.titleSpacing,      &s.topAppBar.height,
                        &s.listTile.paddingLeft,        &s.listTile.paddingRight,
                        &s.listTile.paddingTop,         &s.listTile.paddingBottom,
                        &s.listTile.minVerticalPadding, &s.listTile.minLeadingWidth,
                        &s.listTile.horizontalTitleGap, &s.listTile.minHeight,
                        &s.listTile.twoLineMinHeight,   &s.textInput.paddingLeft,
                        &s.textInput.paddingRight,      &s.textInput.paddingTop,
                        &s.textInput.paddingBottom,     &s.filledButton.minWidth,
                        &s.filledButton.minHeight,      &s.filledButton.paddingLeft,
                        &s.filledButton.paddingRight,   &s.filledButton.paddingTop,
                        &s.filledButton.paddingBottom,  &s.outlinedButton.minWidth,
                        &s.outlinedButton.minHeight,    &s.outlinedButton.paddingLeft,
                        &s.outlinedButton.paddingRight, &s.textButton.minWidth,
                        &s.textButton.minHeight,        &s.textButton.paddingLeft,
                        &s.textButton.paddingRight,     &s.iconButton.size,
                        &s.floatingActionButton.size,   &s.searchBar.paddingLeft,
                        &s.searchBar.paddingRight,      &s.searchBar.minHeight,
                        &s.navigationBar.height,        &s.navigationRail.width})
        *size *= factor;
}

}  // namespace

TalvirComponentStyles buildComponentStyles(const TalvirColorScheme& color,
                                           const TalvirTypeScale& type,
                                           const TalvirPalette& palette, const TalvirShapes& shape,
                                           qreal sizeFactor) {
    const QColor noTint = Qt::transparent;
    const QColor muted(0x64748B);
    const QColor hint(0x94A3B8);
    const QColor white(0xFFFFFF);
    const QColor indicator = palette.tone(TalvirTone::Primary).background();
    TalvirComponentStyles s;

    s.topAppBar.background = color.surface;
    s.topAppBar.foreground = color.onSurface;
    s.topAppBar.surfaceTint = noTint;
    s.topAppBar.bottomLineColor = shape.lineColor;
    s.topAppBar.bottomLineWidth = shape.lineWidth;
    s.topAppBar.titleStyle = type.titleMedium;

    s.card.color = color.surface;
    s.card.surfaceTint = noTint;
    s.card.radius = shape.medium;
    s.card.borderColor = shape.lineColor;
    s.card.borderWidth = shape.lineWidth;

    s.divider.color = shape.lineColor;
    s.divider.thickness = shape.lineWidth;

    s.listTile.iconColor = muted;
    s.listTile.titleStyle = type.bodyMedium.withWeight(500);
    s.listTile.subtitleStyle = type.bodySmall;

    s.textInput.fillColor = color.surface;
    s.textInput.textStyle = type.bodyMedium;
    s.textInput.labelStyle = type.bodyMedium.withColor(muted);
    s.textInput.floatingLabelStyle = type.bodyMedium.withColor(color.primary);
    s.textInput.helperStyle = type.bodySmall;
    s.textInput.hintStyle = type.bodyMedium.withColor(hint);
    s.textInput.radius = shape.small;
    s.textInput.outlineColor = color.outline;
    s.textInput.focusedColor = color.primary;
    s.textInput.errorColor = color.error;
    s.textInput.focusedErrorColor = color.error;
    s.textInput.disabledColor = shape.lineColor;

    s.filledButton.background = color.primary;
    s.filledButton.foreground = color.onPrimary;
    s.filledButton.labelStyle = type.buttonLabel;
    s.filledButton.radius = shape.small;

    s.outlinedButton.background = color.surface;
    s.outlinedButton.foreground = color.onSurface;
    s.outlinedButton.labelStyle = type.buttonLabel;
    s.outlinedButton.radius = shape.small;
    s.outlinedButton.borderColor = color.outline;

    s.textButton.foreground = color.primary;
    s.textButton.labelStyle = type.buttonLabel;
    s.textButton.radius = shape.small;

    s.iconButton.foreground = color.onSurfaceVariant;
    s.iconButton.radius = shape.small;

    s.floatingActionButton.foreground = color.onPrimary;
    s.floatingActionButton.background = color.primary;
    s.floatingActionButton.radius = shape.medium;
    s.floatingActionButton.extendedLabelStyle = type.buttonLabel;

    s.searchBar.background = color.surface;
    s.searchBar.surfaceTint = noTint;
    s.searchBar.borderColor = color.outline;
    s.searchBar.radius = shape.small;
    s.searchBar.textStyle = type.bodyMedium;
    s.searchBar.hintStyle = type.bodyMedium.withColor(hint);

    s.navigationBar.background = color.surface;
    s.navigationBar.surfaceTint = noTint;
    s.navigationBar.indicatorColor = indicator;
    s.navigationBar.labelStyle = type.labelMedium.withColor(muted).withWeight(500);
    s.navigationBar.selectedLabelStyle = type.labelMedium.withColor(color.primary).withWeight(600);
    s.navigationBar.iconColor = muted;
    s.navigationBar.selectedIconColor = color.primary;

    s.navigationRail.background = color.surface;
    s.navigationRail.labelStyle = type.labelMedium.withColor(muted);
    s.navigationRail.selectedLabelStyle = type.labelMedium.withColor(color.primary).withWeight(600);
    s.navigationRail.iconColor = muted;
    s.navigationRail.selectedIconColor = color.primary;
    s.navigationRail.indicatorColor = indicator;

    s.dialog.background = color.surface;
    s.dialog.surfaceTint = noTint;
    s.dialog.radius = shape.large;
    s.dialog.titleStyle = type.titleLarge;
    s.dialog.contentStyle = type.bodyMedium.withColor(muted);

    s.bottomSheet.background = color.surface;
    s.bottomSheet.surfaceTint = noTint;
    s.bottomSheet.topRadius = shape.large;
    s.bottomSheet.dragHandleColor = color.outline;

    s.popupMenu.color = color.surface;
    s.popupMenu.radius = shape.small;
    s.popupMenu.borderColor = shape.lineColor;
    s.popupMenu.borderWidth = shape.lineWidth;
    s.popupMenu.surfaceTint = noTint;
    s.popupMenu.textStyle = type.bodyMedium;

    s.snackBar.background = QColor(0x0F172A);
    s.snackBar.contentStyle = type.bodyMedium.withColor(white);
    s.snackBar.radius = shape.small;

    s.tooltip.background = QColor(0x0F172A);
    s.tooltip.radius = shape.small;
    s.tooltip.textStyle = type.labelMedium.withColor(white);

    s.chip.borderColor = shape.lineColor;
    s.chip.borderWidth = shape.lineWidth;
    s.chip.radius = shape.small;
    s.chip.labelStyle = type.labelLarge;

    s.progressIndicator.color = color.primary;
    if (!qFuzzyCompare(sizeFactor, 1.0))
        scaleSizes(s, sizeFactor);
    return s;
}

}  // namespace talvir::ui
