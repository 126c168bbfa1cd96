#pragma once

#include <array>

namespace talvir::color {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

// The matrix applied to a column vector, summed left to right.
constexpr Vec3 multiply(const Mat3& m, const Vec3& v) {
    return {v[0] * m[0][0] + v[1] * m[0][1] + v[2] * m[0][2],
            v[0] * m[1][0] + v[1] * m[1][1] + v[2] * m[1][2],
            v[0] * m[2][0] + v[1] * m[2][1] + v[2] * m[2][2]};
}

}  // namespace talvir::color
