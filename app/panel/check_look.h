#pragma once

#include <QString>

#include "look_colours.h"

namespace proctyl {

// The icon of a machine check's verdict, and its colour.
struct CheckLook {
    QString icon;  // icon-font name
    LookColour colour = LookColour::Outline;

    bool operator==(const CheckLook&) const = default;
};

// The look of a check's level ("ok", "warn", "fail"), compared exactly, letter case included;
// anything else reads as information.
CheckLook checkLookFor(const QString& level);

}  // namespace proctyl
