#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "color_scheme.h"
#include "component_styles.h"
#include "palette.h"
#include "shapes.h"
#include "type_scale.h"

class QObject;
class QQmlEngine;

namespace talvir::ui {

// A complete theme of the kit. A value: build one, change what a program needs, install it.
class TalvirTheme {
public:
    // The kit's light theme around the violet primary #6D28D9. Pure: built once, then copied.
    static TalvirTheme light();
    // The theme in effect for an object of a QML view: the one installed on its engine, else
    // light().
    static TalvirTheme of(const QObject* context);
    // Makes `theme` the theme of every view of `engine`, TalvirTheme in QML included.
    static void install(QQmlEngine& engine, TalvirTheme theme);

    // The same theme with every text style `factor` times larger (1 keeps it as it is), and
    // with it the sizes and paddings of the controls around the text.
    TalvirTheme withTextScale(qreal factor) const;

    TalvirColorScheme color;
    // The theme's only extension; TalvirPalette::of stands in for a theme without one.
    std::optional<TalvirPalette> palette;
    TalvirTypeScale type;
    TalvirShapes shape;
    TalvirComponentStyles components;
    QColor pageBackground;
    QString fontFamily;
    // Pages change at once on every platform (TalvirPageStack).
    int pageTransitionDuration = 0;
    // How much larger than usual text is: icons, the switch and the spacing of views grow with it
    // (TalvirIcon sizes are given at the usual size); the component styles are already scaled.
    qreal textScale = 1;
};

// The seed of the kit's scheme.
inline constexpr unsigned kTalvirSeed = 0xFF6D28D9;

// The scheme generated from the seed (fidelity, light) with the kit's slate surfaces, dividers
// and text, and its primary and error; the outline keeps its generated colour.
TalvirColorScheme talvirLightScheme();

// The fidelity scheme of the seed, light, at standard contrast, as generated, every role.
TalvirColorScheme talvirSeedScheme();

// The component styles built from a scheme, type scale and shapes, their sizes and paddings
// `sizeFactor` times the usual (the text's scale).
TalvirComponentStyles buildComponentStyles(const TalvirColorScheme& color,
                                           const TalvirTypeScale& type, const TalvirShapes& shape,
                                           qreal sizeFactor = 1);

}  // namespace talvir::ui
