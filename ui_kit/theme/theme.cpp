/*
 * Builds the kit's light theme and hands themes to QML engines. A stored table of generated
 * colours is partly overwritten to give the light scheme, and from that scheme come the type scale
 * and then the component styles, so each stage needs the one before it. Themes are plain values: a
 * change to one copy reaches the screen only through install, which stores it in the engine's
 * singleton and signals the change. Reading a theme for an object goes through the same singleton.
 */
#include "theme.h"

#include <QQmlEngine>

#include "fonts.h"
#include "theme_singleton.h"

namespace talvir::ui {

// schemeFidelity(kTalvirSeed, false, 0.0) written out: generating it would hold the UI thread at
// every start, before the first frame (mostly for the table of 360 hues by colour temperature
// that the tertiary role comes from). tst_kit_theme generates it and compares, every role.
TalvirColorScheme talvirSeedScheme() {
    TalvirColorScheme colors;
    // fromRgba takes the top byte as alpha, so each value needs its leading FF; 0x005300B7 would
    // be fully transparent.
    colors.primary = QColor::fromRgba(0xFF5300B7);
    colors.onPrimary = QColor::fromRgba(0xFFFFFFFF);
    colors.primaryContainer = QColor::fromRgba(0xFF6D28D9);
    colors.onPrimaryContainer = QColor::fromRgba(0xFFDAC5FF);
    colors.inversePrimary = QColor::fromRgba(0xFFD3BBFF);
    colors.secondary = QColor::fromRgba(0xFF6A509D);
    colors.onSecondary = QColor::fromRgba(0xFFFFFFFF);
    colors.secondaryContainer = QColor::fromRgba(0xFFC7AAFF);
    colors.onSecondaryContainer = QColor::fromRgba(0xFF543A86);
    colors.tertiary = QColor::fromRgba(0xFF6B3000);
    colors.onTertiary = QColor::fromRgba(0xFFFFFFFF);
    colors.tertiaryContainer = QColor::fromRgba(0xFF8F4200);
    colors.onTertiaryContainer = QColor::fromRgba(0xFFFFC19E);
    colors.error = QColor::fromRgba(0xFFBA1A1A);
    colors.onError = QColor::fromRgba(0xFFFFFFFF);
    colors.errorContainer = QColor::fromRgba(0xFFFFDAD6);
    colors.onErrorContainer = QColor::fromRgba(0xFF93000A);
    colors.background = QColor::fromRgba(0xFFFEF7FF);
    colors.onBackground = QColor::fromRgba(0xFF1D1A24);
    colors.surface = QColor::fromRgba(0xFFFEF7FF);
    colors.onSurface = QColor::fromRgba(0xFF1D1A24);
    colors.surfaceVariant = QColor::fromRgba(0xFFE9DFF4);
    colors.onSurfaceVariant = QColor::fromRgba(0xFF4A4455);
    colors.outline = QColor::fromRgba(0xFF7B7486);
    colors.outlineVariant = QColor::fromRgba(0xFFCCC3D7);
    colors.shadow = QColor::fromRgba(0xFF000000);
    colors.scrim = QColor::fromRgba(0xFF000000);
    colors.inverseSurface = QColor::fromRgba(0xFF332F39);
    colors.inverseOnSurface = QColor::fromRgba(0xFFF6EEFC);
    colors.surfaceTint = QColor::fromRgba(0xFF7331DF);
    colors.surfaceDim = QColor::fromRgba(0xFFDFD7E5);
    colors.surfaceBright = QColor::fromRgba(0xFFFEF7FF);
    colors.surfaceContainerLowest = QColor::fromRgba(0xFFFFFFFF);
    colors.surfaceContainerLow = QColor::fromRgba(0xFFF9F1FF);
    colors.surfaceContainer = QColor::fromRgba(0xFFF3EBF9);
    colors.surfaceContainerHigh = QColor::fromRgba(0xFFEDE5F3);
    colors.surfaceContainerHighest = QColor::fromRgba(0xFFE8E0EE);
    colors.primaryFixed = QColor::fromRgba(0xFFEBDDFF);
    colors.primaryFixedDim = QColor::fromRgba(0xFFD3BBFF);
    colors.onPrimaryFixed = QColor::fromRgba(0xFF250059);
    colors.onPrimaryFixedVariant = QColor::fromRgba(0xFF5B00C5);
    colors.secondaryFixed = QColor::fromRgba(0xFFEBDDFF);
    colors.secondaryFixedDim = QColor::fromRgba(0xFFD3BBFF);
    colors.onSecondaryFixed = QColor::fromRgba(0xFF250356);
    colors.onSecondaryFixedVariant = QColor::fromRgba(0xFF523883);
    colors.tertiaryFixed = QColor::fromRgba(0xFFFFDBC8);
    colors.tertiaryFixedDim = QColor::fromRgba(0xFFFFB68B);
    colors.onTertiaryFixed = QColor::fromRgba(0xFF321300);
    colors.onTertiaryFixedVariant = QColor::fromRgba(0xFF743400);
    return colors;
}

TalvirColorScheme talvirLightScheme() {
    TalvirColorScheme color = talvirSeedScheme();
    // The generated scheme holds this violet as primaryContainer and a darker one, #5300B7, as
    // primary; after this line both roles are #6D28D9. The QColor constructor ignores the alpha
    // byte, so six digits give an opaque colour here.
    color.primary = QColor(0x6D28D9);
    color.surface = QColor(0xFFFFFF);
    color.onSurface = QColor(0x0F172A);
    color.onSurfaceVariant = QColor(0x64748B);
    color.surfaceContainerLowest = QColor(0xFFFFFF);
    color.surfaceContainerLow = QColor(0xF8FAFC);
    color.surfaceContainer = QColor(0xF1F5F9);
    color.surfaceContainerHigh = QColor(0xF1F5F9);
    color.surfaceContainerHighest = QColor(0xE2E8F0);
    // The outline stays the generated one: it is what marks a control's edge and the quiet state
    // icons, and it must stand out from white by 3:1 (a light slate such as #CBD5E1 reaches 1.5:1).
    // Lines that only part things (dividers, card frames) take the variant.
    color.outlineVariant = QColor(0xE2E8F0);
    color.error = QColor(0xDC2626);
    color.onError = QColor(0xFFFFFF);
    return color;
}

TalvirTheme TalvirTheme::light() {
    // The order inside matters: the type scale takes its family and text colour from fields set
    // above it, and the component styles read the finished colours, type and shapes, line colour
    // included.
    static const TalvirTheme theme = [] {
        TalvirTheme t;
        t.color = talvirLightScheme();
        t.palette = TalvirPalette::light(QColor(kTalvirSeed));
        t.fontFamily = talvirTextFamily();
        t.type = TalvirTypeScale::build(t.fontFamily, t.color.onSurface, QColor(0x64748B));
        t.shape.lineColor = QColor(0xE2E8F0);
        t.components = buildComponentStyles(t.color, t.type, t.shape);
        t.pageBackground = QColor(0xF8FAFC);
        return t;
    }();
    return theme;
}

TalvirTheme TalvirTheme::withTextScale(qreal factor) const {
    // Skips the rebuild, so component styles that were edited by hand survive a factor of 1; any
    // other factor replaces them with freshly built ones.
    if (qFuzzyCompare(factor, 1.0))
        return *this;
    TalvirTheme theme = *this;
    // Factors multiply: a theme at 1.5 scaled by 2 ends at 3. Its type already carries the 1.5 and
    // takes only the new factor, while the component styles are built anew from the usual sizes
    // and need the whole 3.
    theme.textScale = textScale * factor;
    theme.type = type.scaled(factor);
    theme.components = buildComponentStyles(theme.color, theme.type, theme.shape, theme.textScale);
    return theme;
}

TalvirTheme TalvirTheme::of(const QObject* context) {
    // An object that belongs to no QML engine gives null here and so gets the light theme.
    QQmlEngine* engine = context ? qmlEngine(context) : nullptr;
    return engine ? TalvirThemeSingleton::forEngine(*engine).theme() : light();
}

void TalvirTheme::install(QQmlEngine& engine, TalvirTheme theme) {
    // The singleton is created on first use, so a theme can be installed before any view has
    // loaded.
    TalvirThemeSingleton::forEngine(engine).setTheme(std::move(theme));
}

}  // namespace talvir::ui
