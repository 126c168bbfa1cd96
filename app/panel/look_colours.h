#pragma once

#include <QColor>

class QObject;

namespace proctyl {

// The colours that the panel's decisions name, by their role.
enum class LookColour {
    Primary,  // the scheme's primary
    Error,    // the scheme's error
    Outline,  // the scheme's outline
    Warning,  // the foreground of the warning tone
};

// Those colours in the theme in effect for a view object, resolved once for the view's model.
struct LookColours {
    QColor primary;
    QColor error;
    QColor outline;
    QColor warning;

    static LookColours of(const QObject* context);
    QColor operator[](LookColour colour) const;

    bool operator==(const LookColours&) const = default;
};

}  // namespace proctyl
