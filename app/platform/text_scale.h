#pragma once

#include <QString>
#include <QtGlobal>

namespace proctyl {

// How much larger than usual the reader wants text: the system's font size against the usual
// 9 points (Windows' "make text bigger" grows the system font), from 1 to 3. The variable
// TALVIR_TEXT_SCALE sets it directly, e.g. 1.5.
qreal systemTextScale();

// The same from its inputs: the variable's text (a finite number from 1 to 3; anything else is
// ignored, as if unset) and the system font's size in points (not positive when unknown).
qreal textScaleFor(const QString& variable, qreal systemPointSize);

}  // namespace proctyl
