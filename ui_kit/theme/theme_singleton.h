#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "theme.h"

class QJSEngine;
class QQmlEngine;

namespace talvir::ui {

// The theme in effect for one QML engine, as the QML singleton TalvirTheme:
// TalvirTheme.color.primary, TalvirTheme.type.titleLarge, TalvirTheme.palette.tone(...).
class TalvirThemeSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TalvirTheme)
    QML_SINGLETON
    Q_PROPERTY(talvir::ui::TalvirColorScheme color READ color NOTIFY themeChanged)
    Q_PROPERTY(talvir::ui::TalvirPalette palette READ palette NOTIFY themeChanged)
    Q_PROPERTY(talvir::ui::TalvirTypeScale type READ type NOTIFY themeChanged)
    Q_PROPERTY(talvir::ui::TalvirShapes shape READ shape NOTIFY themeChanged)
    Q_PROPERTY(talvir::ui::TalvirComponentStyles components READ components NOTIFY themeChanged)
    Q_PROPERTY(QColor pageBackground READ pageBackground NOTIFY themeChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY themeChanged)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)
    Q_PROPERTY(QString outlinedIconFamily READ outlinedIconFamily CONSTANT)
    Q_PROPERTY(int pageTransitionDuration READ pageTransitionDuration NOTIFY themeChanged)
    // How much larger than usual text is; sizes given at the usual size grow by it.
    Q_PROPERTY(qreal textScale READ textScale NOTIFY themeChanged)

public:
    static TalvirThemeSingleton* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
    // The one object of `engine`, made on first use; it lives as long as the engine.
    static TalvirThemeSingleton& forEngine(QQmlEngine& engine);

    const TalvirTheme& theme() const { return theme_; }
    void setTheme(TalvirTheme theme);

    TalvirColorScheme color() const { return theme_.color; }
    // The palette of the theme, or the stand-in for a theme without one.
    TalvirPalette palette() const { return TalvirPalette::of(theme_); }
    TalvirTypeScale type() const { return theme_.type; }
    TalvirShapes shape() const { return theme_.shape; }
    TalvirComponentStyles components() const { return theme_.components; }
    QColor pageBackground() const { return theme_.pageBackground; }
    QString fontFamily() const { return theme_.fontFamily; }
    QString iconFamily() const;
    QString outlinedIconFamily() const;
    int pageTransitionDuration() const { return theme_.pageTransitionDuration; }
    qreal textScale() const { return theme_.textScale; }

    // The icon-font name of a tone's icon.
    Q_INVOKABLE QString toneIcon(int tone) const;
    // `color` at `alpha` (0 to 1) of full opacity, for state layers and disabled controls.
    Q_INVOKABLE QColor alpha(const QColor& color, qreal alpha) const;

signals:
    void themeChanged();

private:
    explicit TalvirThemeSingleton(QObject* parent);

    TalvirTheme theme_;
};

}  // namespace talvir::ui
