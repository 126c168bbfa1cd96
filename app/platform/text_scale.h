#pragma once

#include <QtGlobal>

namespace proctyl {

// How much larger than usual the reader wants text: the system's font size against the usual
// 9 points (Windows' "make text bigger" grows the system font), never below 1. The variable
// TALVIR_TEXT_SCALE sets it directly, e.g. 1.5.
qreal systemTextScale();

}  // namespace proctyl
