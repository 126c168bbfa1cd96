#pragma once

// Attaches to the parent's console; without one, opens a console of its own when a debugger is
// attached. Otherwise the program runs without console.
void AttachConsoleForOutput();

// Creates a console and routes standard output and standard error to it.
void OpenDebugConsole();
