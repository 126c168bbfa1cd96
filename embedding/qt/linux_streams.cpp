#include "proctyl/embedding.h"

// On Linux the embedding shares the process's one C library and its descriptors 1 and 2, so a
// redirection by the host is already seen here and there is nothing to resync; C++ streams stay
// synchronised with stdio (the default, never turned off here).
void ProctylResyncOutputStreams(void) {}
