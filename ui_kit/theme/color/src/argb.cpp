/*
 * Formats a packed colour as # and eight uppercase hex digits, exactly filling the ten-byte
 * buffer.
 */
#include "talvir/color/argb.h"

#include <cstdio>

namespace talvir::color {

std::string hexFromArgb(Argb argb) {
    char text[10];
    std::snprintf(text, sizeof text, "#%08X", static_cast<unsigned>(argb));
    return text;
}

}  // namespace talvir::color
