#pragma once

// Where the program's libraries may come from, set before anything loads one at run time: the
// program's own folder and System32 only. The panel is often started from a Downloads folder, and
// the usual search would take a library of a wanted name from the current folder, or from a
// folder of PATH, before it looks anywhere else.
void RestrictLibrarySearch();
