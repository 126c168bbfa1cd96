#pragma once

#include <windows.h>

// A window's outer rectangle placed inside the work area of its monitor (the screen without the
// taskbar): as it is where it fits, else moved in, and cut to the work area only along a side
// that is longer than the work area's. Schools' small laptops (1366 x 768, 1280 x 720, and large
// text scaling on 1920 x 1080) have less room than the window asks for.
RECT FitIntoWorkArea(const RECT& window, const RECT& work_area);
