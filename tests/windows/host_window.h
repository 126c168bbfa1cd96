#pragma once

#include <windows.h>

// The host's top-level window (its window class) that the process `process_id` owns, or nullptr;
// with `visible_only`, only once it is shown.
HWND FindHostWindow(DWORD process_id, bool visible_only);
