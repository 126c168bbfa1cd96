#pragma once

#include "talvir/color/argb.h"
#include "talvir/color/vec3.h"
#include "talvir/color/viewing_conditions.h"

namespace talvir::color {

// A colour's appearance in CAM16: hue angle h in degrees, chroma C, lightness J, brightness Q,
// colourfulness M, saturation s, and the uniform coordinates J*, a*, b*.
struct Cam16 {
    double hue = 0;
    double chroma = 0;
    double j = 0;
    double q = 0;
    double m = 0;
    double s = 0;
    double jstar = 0;
    double astar = 0;
    double bstar = 0;

    static Cam16 fromArgb(Argb argb,
                          const ViewingConditions& conditions = ViewingConditions::standard());
    static Cam16 fromXyz(const Vec3& xyz,
                         const ViewingConditions& conditions = ViewingConditions::standard());
    static Cam16 fromJch(double j, double chroma, double hue,
                         const ViewingConditions& conditions = ViewingConditions::standard());
    static Cam16 fromUcs(double jstar, double astar, double bstar,
                         const ViewingConditions& conditions = ViewingConditions::standard());

    // Back to XYZ and sRGB from J, C and h alone.
    Vec3 toXyz(const ViewingConditions& conditions = ViewingConditions::standard()) const;
    Argb toArgb(const ViewingConditions& conditions = ViewingConditions::standard()) const;
};

}  // namespace talvir::color
