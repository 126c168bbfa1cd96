#pragma once

#include <QList>

#include "display_choice.h"

class QScreen;

namespace proctyl {

// A display as the toolkit knows it: named by its model where the system tells one (what the
// system's display settings show), else by the system's name for it.
DisplayInfo displayOf(const QScreen& screen);

// Every display, in the system's order.
QList<DisplayInfo> systemDisplays();

// The position of `screen` in the system's order; -1 when it is none of them (or null).
int displayIndexOf(const QScreen* screen);

// The screen at `index` of the system's order; null when there is none.
QScreen* screenAt(int index);

}  // namespace proctyl
