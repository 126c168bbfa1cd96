/*
 * Relates L* to luminance Y on a 0 to 100 scale using the Lab curve, and makes greys from it: L*
 * 50 gives Y of about 18.4, then three equal channels.
 */
#include "talvir/color/lstar.h"

#include "talvir/color/lab.h"
#include "talvir/color/srgb.h"
#include "talvir/color/xyz.h"

namespace talvir::color {

double yFromLstar(double lstar) {
    return 100.0 * labInvF((lstar + 16.0) / 116.0);
}

double lstarFromY(double y) {
    return labF(y / 100.0) * 116.0 - 16.0;
}

double lstarFromArgb(Argb argb) {
    return 116.0 * labF(xyzFromArgb(argb)[1] / 100.0) - 16.0;
}

Argb argbFromLstar(double lstar) {
    const int component = delinearized(yFromLstar(lstar));
    return argbFromRgb(component, component, component);
}

}  // namespace talvir::color
