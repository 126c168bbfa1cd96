#pragma once

#include <QString>

#include "host_l10n.h"
#include "theme/tone.h"

namespace proctyl {

// What a tone's colour says, in words, for screen readers ("" for a tone the panel never shows).
QString toneWords(talvir::ui::TalvirTone tone, const HostL10n& l10n);

}  // namespace proctyl
