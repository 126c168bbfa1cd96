/*
 * Gives a windowed program somewhere to write: the parent's console if there is one, or a new one
 * under a debugger.
 */
#include "console.h"

#include <windows.h>

#include <io.h>

#include <cstdio>
#include <iostream>

#include "proctyl/embedding.h"

void AttachConsoleForOutput() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) {
        OpenDebugConsole();
    }
}

void OpenDebugConsole() {
    // Fails when the process already has a console; the streams then stay as they are.
    if (!AllocConsole()) {
        return;
    }
    if (_wfreopen(L"CONOUT$", L"w", stdout) == nullptr) {
        _dup2(_fileno(stdout), 1);
    }
    if (_wfreopen(L"CONOUT$", L"w", stderr) == nullptr) {
        _dup2(_fileno(stdout), 2);
    }
    std::ios::sync_with_stdio();
    ProctylResyncOutputStreams();
}
