#pragma once

namespace proctyl::embedding {

// Ends the program's event loop with `exitCode` once control is back in it: the Linux runner's
// loop, or the Windows host's message loop, which both give it as the program's exit code.
void endProgram(int exitCode);

}  // namespace proctyl::embedding
