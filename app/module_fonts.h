#pragma once

namespace proctyl {

// Adds the kit's fonts and makes them the application's default, at the module's start: after
// the host has created the window, before anything in it shows text. The window is not told
// that fonts were added. Told, it would drop every font resolved since and lay out all text
// again in its first frame, for nothing: no text was laid out before these fonts existed.
void addKitFontsBeforeAnyText();

}  // namespace proctyl
