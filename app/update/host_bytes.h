#pragma once

#include <QString>
#include <QtGlobal>

#include "app/l10n/languages.h"

namespace proctyl {

// The text of a size: whole megabytes below 2^30 bytes, else gigabytes with one decimal, in the
// decimal mark and units of `language`.
QString hostBytes(qint64 bytes, const Language& language);

}  // namespace proctyl
