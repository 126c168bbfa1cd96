#include "library_search.h"

#include <windows.h>

void RestrictLibrarySearch() {
    // The default for every later load by name, also inside Qt and the plugins.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    // And the current folder out of the older search order, for loads that still use it.
    SetDllDirectoryW(L"");
}
