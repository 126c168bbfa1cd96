#include "theme.h"

#include <QQmlEngine>

#include "fonts.h"
#include "talvir/color/scheme.h"
#include "theme_singleton.h"

namespace talvir::ui {

TalvirColorScheme talvirLightScheme() {
    TalvirColorScheme color =
        TalvirColorScheme::fromScheme(talvir::color::schemeFidelity(kTalvirSeed, false, 0.0));
    color.primary = QColor(0x6D28D9);
    color.surface = QColor(0xFFFFFF);
    color.onSurface = QColor(0x0F172A);
    color.onSurfaceVariant = QColor(0x64748B);
    color.surfaceContainerLowest = QColor(0xFFFFFF);
    color.surfaceContainerLow = QColor(0xF8FAFC);
    color.surfaceContainer = QColor(0xF1F5F9);
    color.surfaceContainerHigh = QColor(0xF1F5F9);
    color.surfaceContainerHighest = QColor(0xE2E8F0);
    color.outline = QColor(0xCBD5E1);
    color.outlineVariant = QColor(0xE2E8F0);
    color.error = QColor(0xDC2626);
    color.onError = QColor(0xFFFFFF);
    return color;
}

TalvirTheme TalvirTheme::light() {
    static const TalvirTheme theme = [] {
        TalvirTheme t;
        t.color = talvirLightScheme();
        t.palette = TalvirPalette::light(QColor(kTalvirSeed));
        t.fontFamily = talvirTextFamily();
        t.type = TalvirTypeScale::build(t.fontFamily, t.color.onSurface, QColor(0x64748B));
        t.shape.lineColor = QColor(0xE2E8F0);
        t.components = buildComponentStyles(t.color, t.type, *t.palette, t.shape);
        t.pageBackground = QColor(0xF8FAFC);
        return t;
    }();
    return theme;
}

TalvirTheme TalvirTheme::withTextScale(qreal factor) const {
    if (qFuzzyCompare(factor, 1.0))
        return *this;
    TalvirTheme theme = *this;
    theme.type = type.scaled(factor);
    theme.components =
        buildComponentStyles(theme.color, theme.type,
                             palette.value_or(TalvirPalette::light(color.primary)), theme.shape);
    return theme;
}

TalvirTheme TalvirTheme::of(const QObject* context) {
    QQmlEngine* engine = context ? qmlEngine(context) : nullptr;
    return engine ? TalvirThemeSingleton::forEngine(*engine).theme() : light();
}

void TalvirTheme::install(QQmlEngine& engine, TalvirTheme theme) {
    TalvirThemeSingleton::forEngine(engine).setTheme(std::move(theme));
}

}  // namespace talvir::ui
