/*
 * Turns a check's level into an icon name and a colour role, which LookColours later resolves to a
 * real colour for the theme.
 */
#include "check_look.h"

namespace proctyl {

CheckLook checkLookFor(const QString& level) {
    if (level == u"ok")
        return {.icon = QStringLiteral("check_circle_outline"), .colour = LookColour::Primary};
    if (level == u"warn")
        return {.icon = QStringLiteral("warning"), .colour = LookColour::Warning};
    if (level == u"fail")
        return {.icon = QStringLiteral("error_outline"), .colour = LookColour::Error};
    // An empty level lands here, and so does "OK" in capitals.
    return {.icon = QStringLiteral("info_outline"), .colour = LookColour::Outline};
}

}  // namespace proctyl
