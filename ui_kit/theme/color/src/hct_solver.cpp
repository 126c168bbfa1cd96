/*
 * Turns a hue, chroma and tone into an sRGB colour. The tone fixes the luminance y; Newton's
 * method then looks for the colour with that luminance and the asked hue and chroma. If it answers
 * 0, the chroma is given up and the edge of the gamut is searched instead: the plane of luminance
 * y cuts the RGB cube in a polygon, the polygon edge at the target hue is picked, and that edge is
 * halved down to the rounding steps of 8-bit colour. Both ways work in linear RGB from 0 to 100
 * and in hues in radians.
 */
#include "talvir/color/hct_solver.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "talvir/color/angles.h"
#include "talvir/color/lstar.h"
#include "talvir/color/srgb.h"
#include "talvir/color/vec3.h"
#include "talvir/color/viewing_conditions.h"

namespace talvir::color {

namespace {

constexpr double kPi = std::numbers::pi;

// Linear RGB (0..100) to the cone responses of the standard viewing conditions, with their
// adaptation and luminance factor folded in; and the inverse.
constexpr Mat3 kScaledDiscountFromLinrgb = {{
    {0.001200833568784504, 0.002389694492170889, 0.0002795742885861124},
    {0.0005891086651375999, 0.0029785502573438758, 0.0003270666104008398},
    {0.00010146692491640572, 0.0005364214359186694, 0.0032979401770712076},
}};

// Has to stay the inverse of the matrix above: hues are measured through that one and colours
// rebuilt through this one.
constexpr Mat3 kLinrgbFromScaledDiscount = {{
    {1373.2198709594231, -1100.4251190754821, -7.278681089101213},
    {-271.815969077903, 559.6580465940733, -32.46047482791194},
    {1.9622899599665666, -57.173814538844006, 308.7233197812385},
}};

// The weights add up to 1, so white (100, 100, 100) has luminance 100.
constexpr Vec3 kYFromLinrgb = {0.2126, 0.7152, 0.0722};

// The linear values half way between neighbouring 8-bit sRGB levels: crossing one of these
// planes changes the rounded colour, so the boundary search only needs to stop on them.
const std::array<double, 255>& criticalPlanes() {
    // Filled on the first call and shared by later ones; the language makes this initialization
    // thread-safe.
    static const std::array<double, 255> planes = [] {
        std::array<double, 255> result{};
        for (int i = 0; i < 255; ++i) {
            // Plane i lies between levels i and i + 1, which is why 256 levels need only 255
            // planes.
            const double encoded = (i + 0.5) / 255.0;
            // The sRGB transfer curve: planes 0 to 9 fall on its linear part (9.5 / 255 = 0.037),
            // plane 10 (0.041) is the first on the power part.
            result[i] = encoded <= 0.04045 ? encoded / 12.92 * 100.0
                                           : std::pow((encoded + 0.055) / 1.055, 2.4) * 100.0;
        }
        return result;
    }();
    return planes;
}

// Brings an angle into 0..2 pi. The added four turns keep fmod's argument positive, since fmod
// keeps the sign: -1 becomes 5.28, not -1. Angles below -8 pi would still come out negative.
double sanitizeRadians(double angle) {
    return std::fmod(angle + kPi * 8, kPi * 2);
}

double chromaticAdaptation(double component) {
    // The power is taken of the absolute value and the sign put back afterwards, as a negative
    // base with a fractional exponent gives NaN. The result stays within -400..400; an input of 1
    // gives 400 / 28.13 = 14.2.
    const double af = std::pow(std::abs(component), 0.42);
    return signum(component) * 400.0 * af / (af + 27.13);
}

double inverseChromaticAdaptation(double adapted) {
    const double adaptedAbs = std::abs(adapted);
    // Beyond 400 the quotient turns negative; clamping it to 0 keeps NaN out of the power below.
    const double base = std::max(0.0, 27.13 * adaptedAbs / (400.0 - adaptedAbs));
    return signum(adapted) * std::pow(base, 1.0 / 0.42);
}

// CAM16 hue in radians of a linear RGB colour.
double hueOf(const Vec3& linrgb) {
    const Vec3 scaledDiscount = multiply(kScaledDiscountFromLinrgb, linrgb);
    const double rA = chromaticAdaptation(scaledDiscount[0]);
    const double gA = chromaticAdaptation(scaledDiscount[1]);
    const double bA = chromaticAdaptation(scaledDiscount[2]);
    const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    // Lies in -pi..pi while the target hue lies in 0..2 pi; the two can be compared because
    // areInCyclicOrder looks only at wrapped differences.
    return std::atan2(b, a);
}

// Whether b is met before c when going up in hue from a, also across the wrap: for a = 6.0, b =
// 0.2, c = 1.0 the distances are 0.48 and 1.28, so it is. b equal to a counts as inside, b equal
// to c does not.
bool areInCyclicOrder(double a, double b, double c) {
    return sanitizeRadians(b - a) < sanitizeRadians(c - a);
}

double intercept(double source, double mid, double target) {
    // The share of the way from source to target at which mid lies: 20, 35, 80 gives 0.25. Source
    // and target must differ.
    return (mid - source) / (target - source);
}

Vec3 lerpPoint(const Vec3& source, double t, const Vec3& target) {
    return {source[0] + (target[0] - source[0]) * t, source[1] + (target[1] - source[1]) * t,
            source[2] + (target[2] - source[2]) * t};
}

// The point of the segment whose given axis has this coordinate. The other axes move by the same
// share, so if both ends have luminance y, the result has it too.
Vec3 setCoordinate(const Vec3& source, double coordinate, const Vec3& target, int axis) {
    return lerpPoint(source, intercept(source[axis], coordinate, target[axis]), target);
}

bool isBounded(double x) {
    return 0.0 <= x && x <= 100.0;
}

// No real vertex has a negative coordinate, so testing the first one is enough to recognize this.
constexpr Vec3 kNoVertex = {-1.0, -1.0, -1.0};

// The n-th of the 12 edges of the RGB cube met by the plane of luminance y, or kNoVertex
// where that edge does not reach it.
Vec3 nthVertex(double y, int n) {
    const auto [kR, kG, kB] = kYFromLinrgb;
    // Edges 0 to 3 run along red, 4 to 7 along green, 8 to 11 along blue; coordA and coordB pick
    // one of four corners for the two fixed channels. For y = 50, edge 4 (red 0, blue 0) gives
    // green 50 / 0.7152 = 69.9, while edge 0 would need red 235 and is dropped.
    const double coordA = n % 4 <= 1 ? 0.0 : 100.0;
    const double coordB = n % 2 == 0 ? 0.0 : 100.0;
    if (n < 4) {
        const double g = coordA;
        const double b = coordB;
        const double r = (y - g * kG - b * kB) / kR;
        return isBounded(r) ? Vec3{r, g, b} : kNoVertex;
    }
    if (n < 8) {
        const double b = coordA;
        const double r = coordB;
        const double g = (y - r * kR - b * kB) / kG;
        return isBounded(g) ? Vec3{r, g, b} : kNoVertex;
    }
    const double r = coordA;
    const double g = coordB;
    const double b = (y - r * kR - g * kG) / kB;
    return isBounded(b) ? Vec3{r, g, b} : kNoVertex;
}

// The edge of the constant-luminance polygon that the target hue crosses.
std::pair<Vec3, Vec3> bisectToSegment(double y, double targetHue) {
    Vec3 left = kNoVertex;
    Vec3 right = kNoVertex;
    double leftHue = 0.0;
    double rightHue = 0.0;
    bool initialized = false;
    bool uncut = true;
    for (int n = 0; n < 12; ++n) {
        const Vec3 mid = nthVertex(y, n);
        if (mid[0] < 0) {
            continue;
        }
        const double midHue = hueOf(mid);
        if (!initialized) {
            left = mid;
            right = mid;
            leftHue = midHue;
            rightHue = midHue;
            initialized = true;
            continue;
        }
        // After the first vertex both ends have the same hue, an arc that areInCyclicOrder takes
        // as empty; uncut makes the second vertex split the full circle.
        if (uncut || areInCyclicOrder(leftHue, midHue, rightHue)) {
            uncut = false;
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rightHue = midHue;
            } else {
                left = mid;
                leftHue = midHue;
            }
        }
    }
    return {left, right};
}

Vec3 midpoint(const Vec3& a, const Vec3& b) {
    return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
}

// Plane i sits at level i + 0.5, hence the shift by a half: level 10.2 has plane 9 below and plane
// 10 above. Level 0 gives -1, which is no entry of the table.
int criticalPlaneBelow(double x) {
    return static_cast<int>(std::floor(x - 0.5));
}
int criticalPlaneAbove(double x) {
    return static_cast<int>(std::ceil(x - 0.5));
}

// The point of the gamut boundary at luminance y and the target hue, narrowed down along each
// axis to neighbouring critical planes.
Vec3 bisectToLimit(double y, double targetHue) {
    auto [left, right] = bisectToSegment(y, targetHue);
    double leftHue = hueOf(left);
    for (int axis = 0; axis < 3; ++axis) {
        // The segment does not move along this axis, and intercept would divide by zero.
        if (left[axis] == right[axis]) {
            continue;
        }
        int lPlane = -1;
        int rPlane = 255;
        // Both ends are rounded outwards, so the planes enclose the whole segment whichever way it
        // runs.
        if (left[axis] < right[axis]) {
            lPlane = criticalPlaneBelow(delinearizedExact(left[axis]));
            rPlane = criticalPlaneAbove(delinearizedExact(right[axis]));
        } else {
            lPlane = criticalPlaneAbove(delinearizedExact(left[axis]));
            rPlane = criticalPlaneBelow(delinearizedExact(right[axis]));
        }
        // The planes are at most 256 apart (-1 to 255), and eight halvings bring that down to 1.
        for (int i = 0; i < 8; ++i) {
            if (std::abs(rPlane - lPlane) <= 1) {
                break;
            }
            // With a gap of at least 2 this lies strictly between both planes, so the outer values
            // -1 and 255 are never used as an index.
            const int mPlane = static_cast<int>(std::floor((lPlane + rPlane) / 2.0));
            const Vec3 mid = setCoordinate(left, criticalPlanes()[mPlane], right, axis);
            const double midHue = hueOf(mid);
            // The target is known to lie between left and right, so one test against the middle
            // decides which half to keep; the next axis goes on with the shortened segment.
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rPlane = mPlane;
            } else {
                left = mid;
                leftHue = midHue;
                lPlane = mPlane;
            }
        }
    }
    return midpoint(left, right);
}

// The colour of the requested hue, chroma and luminance y, found by Newton's method on J; 0
// when it lies outside sRGB.
Argb findResultByJ(double hueRadians, double chroma, double y) {
    const ViewingConditions& vc = ViewingConditions::standard();
    // A first guess that grows with the square root of luminance: y = 25 starts at J = 55.
    double j = std::sqrt(y) * 11.0;
    // What depends only on the hue and the viewing conditions is computed once, ahead of the
    // rounds that vary J.
    const double tInnerCoeff = 1 / std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double hSin = std::sin(hueRadians);
    const double hCos = std::cos(hueRadians);
    for (int round = 0; round < 5; ++round) {
        const double jNormalized = j / 100.0;
        // Avoids dividing by zero at J = 0.
        const double alpha = (chroma == 0.0 || j == 0.0) ? 0.0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * tInnerCoeff, 1.0 / 0.9);
        const double ac = vc.aw * std::pow(jNormalized, 1.0 / vc.c / vc.z);
        const double p2 = ac / vc.nbb;
        const double gamma =
            23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11 * t * hCos + 108.0 * t * hSin);
        // a and b are built from the target hue's cosine and sine, so each round keeps the hue and
        // chroma while J moves the luminance.
        const double a = gamma * hCos;
        const double b = gamma * hSin;
        const double rA = (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0;
        const double gA = (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0;
        const double bA = (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0;
        const Vec3 scaled = {inverseChromaticAdaptation(rA), inverseChromaticAdaptation(gA),
                             inverseChromaticAdaptation(bA)};
        const Vec3 linrgb = multiply(kLinrgbFromScaledDiscount, scaled);
        // A negative channel cannot be shown in sRGB; the caller then turns to the gamut boundary.
        if (linrgb[0] < 0 || linrgb[1] < 0 || linrgb[2] < 0) {
            return 0;
        }
        const double fnj =
            kYFromLinrgb[0] * linrgb[0] + kYFromLinrgb[1] * linrgb[1] + kYFromLinrgb[2] * linrgb[2];
        // The Newton step below divides by this luminance.
        if (fnj <= 0) {
            return 0;
        }
        // The fifth round takes what it has reached, even if it is not within the tolerance.
        if (round == 4 || std::abs(fnj - y) < 0.002) {
            // The extra 0.01 lets colours on the cube's surface pass despite rounding.
            if (linrgb[0] > 100.01 || linrgb[1] > 100.01 || linrgb[2] > 100.01) {
                return 0;
            }
            return argbFromLinrgb(linrgb);
        }
        // 2 * fn(j) / j stands in for the derivative of fn at j.
        j = j - (fnj - y) * j / (2 * fnj);
    }
    return 0;
}

}  // namespace

Argb solveToArgb(double hue, double chroma, double tone) {
    // Without chroma, or next to black and white, the hue has no visible effect and a grey of that
    // tone is the answer. This also keeps y above 0 for the search.
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999) {
        return argbFromLstar(tone);
    }
    const double hueRadians = sanitizeDegrees(hue) / 180 * kPi;
    const double y = yFromLstar(tone);
    if (const Argb exact = findResultByJ(hueRadians, chroma, y); exact != 0) {
        return exact;
    }
    // Too much chroma for this hue and tone: hue and luminance are kept and the chroma drops to
    // what the gamut holds.
    return argbFromLinrgb(bisectToLimit(y, hueRadians));
}

}  // namespace talvir::color
