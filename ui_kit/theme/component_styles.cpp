/*
 * Fills the component styles of a theme from its colour scheme, type scale and shapes. Each style
 * starts from the defaults in the header, and only the members that depend on the theme are
 * assigned. Scaling comes last and works on sizes left at those defaults, so one factor enlarges
 * the controls without touching colours, text styles, radii or lines.
 */
#include "component_styles.h"

#include "theme.h"

namespace talvir::ui {

namespace {

// The sizes and paddings of the controls around the text, `factor` times the usual: a button
// around a label twice as large is twice as high. Radii and line widths stay.
void scaleSizes(TalvirComponentStyles& s, qreal factor) {
    // Listed by hand: a new size in one of these styles stays unscaled until it is added here. The
    // values are multiplied in place, so a second call would scale them again. A factor of 2 turns
    // a button's minimum height of 40 into 80; paddings of 0 stay 0.
    for (qreal* size : {&s.listTile.paddingLeft,        &s.listTile.paddingRight,
                        &s.listTile.paddingTop,         &s.listTile.paddingBottom,
                        &s.listTile.minVerticalPadding, &s.listTile.minLeadingWidth,
                        &s.listTile.horizontalTitleGap, &s.listTile.minHeight,
                        &s.listTile.twoLineMinHeight,   &s.filledButton.minWidth,
                        &s.filledButton.minHeight,      &s.filledButton.paddingLeft,
                        &s.filledButton.paddingRight,   &s.filledButton.paddingTop,
                        &s.filledButton.paddingBottom,  &s.outlinedButton.minWidth,
                        &s.outlinedButton.minHeight,    &s.outlinedButton.paddingLeft,
                        &s.outlinedButton.paddingRight, &s.textButton.minWidth,
                        &s.textButton.minHeight,        &s.textButton.paddingLeft,
                        &s.textButton.paddingRight,     &s.iconButton.size})
        *size *= factor;
}

}  // namespace

TalvirComponentStyles buildComponentStyles(const TalvirColorScheme& color,
                                           const TalvirTypeScale& type, const TalvirShapes& shape,
                                           qreal sizeFactor) {
    // A valid colour with alpha 0, unlike a default QColor, which is invalid.
    const QColor noTint = Qt::transparent;
    // A colour given as a plain RGB number is opaque; QColor ignores the missing alpha byte. This
    // and the other literal colours below stay the same whatever the scheme.
    const QColor muted(0x64748B);
    const QColor white(0xFFFFFF);
    TalvirComponentStyles s;

    s.card.color = color.surface;
    s.card.surfaceTint = noTint;
    s.card.radius = shape.medium;
    s.card.borderColor = shape.lineColor;
    s.card.borderWidth = shape.lineWidth;

    s.divider.color = shape.lineColor;
    s.divider.thickness = shape.lineWidth;

    s.listTile.iconColor = muted;
    // The type scale is passed as const, so the heavier weight applies to this title only.
    s.listTile.titleStyle = type.bodyMedium.withWeight(500);
    s.listTile.subtitleStyle = type.bodySmall;

    s.filledButton.background = color.primary;
    s.filledButton.foreground = color.onPrimary;
    s.filledButton.labelStyle = type.buttonLabel;
    s.filledButton.radius = shape.small;

    s.outlinedButton.background = color.surface;
    s.outlinedButton.foreground = color.onSurface;
    s.outlinedButton.labelStyle = type.buttonLabel;
    s.outlinedButton.radius = shape.small;
    // Only the colour is set; the width stays at the header's 1 and does not follow
    // shape.lineWidth, unlike the card, menu and chip borders.
    s.outlinedButton.borderColor = color.outline;

    s.textButton.foreground = color.primary;
    s.textButton.labelStyle = type.buttonLabel;
    s.textButton.radius = shape.small;

    s.iconButton.foreground = color.onSurfaceVariant;
    s.iconButton.radius = shape.small;

    s.dialog.background = color.surface;
    s.dialog.surfaceTint = noTint;
    s.dialog.radius = shape.large;
    s.dialog.titleStyle = type.titleLarge;
    s.dialog.contentStyle = type.bodyMedium.withColor(muted);

    s.popupMenu.color = color.surface;
    s.popupMenu.radius = shape.small;
    s.popupMenu.borderColor = shape.lineColor;
    s.popupMenu.borderWidth = shape.lineWidth;
    s.popupMenu.surfaceTint = noTint;
    s.popupMenu.textStyle = type.bodyMedium;

    // Dark with white text in every scheme, like the tooltip below.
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
    // A factor of 1 leaves the sizes untouched. qFuzzyCompare is relative and unreliable near 0,
    // but fits here because one side is 1. At 1.25 a list tile's minimum height goes from 56 to
    // 70.
    if (!qFuzzyCompare(sizeFactor, 1.0))
        scaleSizes(s, sizeFactor);
    return s;
}

}  // namespace talvir::ui
