/*
 * Picks an icon and a colour role for a check's level. Only the role is chosen here; LookColours
 * turns it into a colour of the theme.
 */
#include "check_look.h"

namespace proctyl {

CheckLook checkLookFor(const QString& level) {
    if (level == u"ok")
        return {QStringLiteral("check_circle_outline"), LookColour::Primary};
    if (level == u"warn")
        return {QStringLiteral("warning"), LookColour::Warning};
    if (level == u"fail")
        return {QStringLiteral("error_outline"), LookColour::Error};
    return {QStringLiteral("info_outline"), LookColour::Outline};
}

}  // namespace proctyl
