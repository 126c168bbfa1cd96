#include "theme_singleton.h"

#include <QQmlEngine>

#include "fonts.h"

namespace talvir::ui {

namespace {
constexpr const char* kEngineProperty = "_talvirThemeSingleton";
}

TalvirThemeSingleton::TalvirThemeSingleton(QObject* parent)
    : QObject(parent), theme_(TalvirTheme::light()) {}

TalvirThemeSingleton* TalvirThemeSingleton::create(QQmlEngine* qmlEngine, QJSEngine*) {
    TalvirThemeSingleton& singleton = forEngine(*qmlEngine);
    // The engine keeps it as its child; QML must not delete it on its own.
    QJSEngine::setObjectOwnership(&singleton, QJSEngine::CppOwnership);
    return &singleton;
}

TalvirThemeSingleton& TalvirThemeSingleton::forEngine(QQmlEngine& engine) {
    auto* existing = engine.property(kEngineProperty).value<TalvirThemeSingleton*>();
    if (existing)
        return *existing;
    // Every view of the kit reads the theme before it draws text: the fonts must be there.
    registerTalvirFonts();
    auto* singleton = new TalvirThemeSingleton(&engine);
    engine.setProperty(kEngineProperty, QVariant::fromValue(singleton));
    return *singleton;
}

void TalvirThemeSingleton::setTheme(TalvirTheme theme) {
    theme_ = std::move(theme);
    emit themeChanged();
}

QString TalvirThemeSingleton::iconFamily() const {
    return talvirIconFamily();
}

QString TalvirThemeSingleton::outlinedIconFamily() const {
    return talvirOutlinedIconFamily();
}

QString TalvirThemeSingleton::toneIcon(int tone) const {
    return toneIconName(toneFromIndex(tone));
}

QColor TalvirThemeSingleton::alpha(const QColor& color, qreal alpha) const {
    QColor result = color;
    result.setAlphaF(static_cast<float>(alpha));
    return result;
}

}  // namespace talvir::ui
