#pragma once

#include <QString>
#include <QtGlobal>

namespace proctyl {

// The text of a size: whole megabytes below 2^30 bytes, else gigabytes with one decimal ("," as
// the decimal mark for Vietnamese).
QString hostBytes(qint64 bytes, bool vietnamese);

}  // namespace proctyl
