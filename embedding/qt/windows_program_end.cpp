#include <windows.h>

#include "program_end.h"

namespace proctyl::embedding {

// The UI thread is the host's main thread: its message loop ends on WM_QUIT, with this code.
void endProgram(int exitCode) {
    PostQuitMessage(exitCode);
}

}  // namespace proctyl::embedding
