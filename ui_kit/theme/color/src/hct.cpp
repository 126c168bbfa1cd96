/*
 * Holds a colour as ARGB plus hue, chroma and tone measured back from it, so the chroma read may
 * be lower than the one requested.
 */
#include "talvir/color/hct.h"

#include "talvir/color/cam16.h"
#include "talvir/color/hct_solver.h"
#include "talvir/color/lstar.h"

namespace talvir::color {

Hct::Hct(Argb argb) : argb_(argb) {
    const Cam16 cam = Cam16::fromArgb(argb);
    hue_ = cam.hue;
    chroma_ = cam.chroma;
    tone_ = lstarFromArgb(argb);
}

Hct Hct::fromArgb(Argb argb) {
    return Hct(argb);
}

Hct Hct::from(double hue, double chroma, double tone) {
    return Hct(solveToArgb(hue, chroma, tone));
}

}  // namespace talvir::color
