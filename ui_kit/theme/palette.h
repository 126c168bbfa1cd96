#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <array>

#include "tone.h"

namespace talvir::ui {

// The three colours of one tone.
class TalvirToneColors {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor foreground READ foreground CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor border READ border CONSTANT)

public:
    TalvirToneColors() = default;
    TalvirToneColors(QColor foreground, QColor background, QColor border)
        : foreground_(foreground), background_(background), border_(border) {}

    // Icon and text of the tone on a light background.
    QColor foreground() const { return foreground_; }
    // Soft fill of a tinted box.
    QColor background() const { return background_; }
    // Outline of a tinted box; also the toast's icon on its dark background.
    QColor border() const { return border_; }

    friend bool operator==(const TalvirToneColors&, const TalvirToneColors&) = default;

private:
    QColor foreground_;
    QColor background_;
    QColor border_;
};

class TalvirTheme;

// The kit's extension of a theme: line and muted colours and the six tones.
class TalvirPalette {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor border READ border CONSTANT)
    Q_PROPERTY(QColor muted READ muted CONSTANT)

public:
    // The light palette whose primary tone is derived from `primary`.
    static TalvirPalette light(QColor primary);
    // The palette of the theme in effect for `context` (an object of a QML view); the light
    // palette of that theme's primary colour when the theme carries none.
    static TalvirPalette of(const QObject* context);
    static TalvirPalette of(const TalvirTheme& theme);

    QColor border() const { return border_; }
    QColor muted() const { return muted_; }
    TalvirToneColors tone(TalvirTone tone) const;
    // For QML, where a tone is its member index.
    Q_INVOKABLE talvir::ui::TalvirToneColors tone(int tone) const;

    friend bool operator==(const TalvirPalette&, const TalvirPalette&) = default;

    // An empty palette, for Qt's value types; the kit's palettes come from light().
    TalvirPalette() = default;

private:
    QColor border_;
    QColor muted_;
    std::array<TalvirToneColors, kToneCount> tones_;
};

}  // namespace talvir::ui
