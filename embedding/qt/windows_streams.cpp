#include <windows.h>

#include <io.h>

#include <cstdio>
#include <iostream>

#include "proctyl/embedding.h"

// The host opens a console after the start (a debugger, or its parent's) and reopens its own
// streams on it. This library's C runtime may be a copy of its own whose streams were set up
// with no console and lead nowhere: those follow the console too. Streams that lead somewhere,
// a redirection the process was started with, stay.
void ProctylResyncOutputStreams(void) {
    if (GetConsoleWindow() == nullptr) {
        return;
    }
    for (FILE* stream : {stdout, stderr}) {
        const int descriptor = _fileno(stream);
        if (descriptor >= 0 && _get_osfhandle(descriptor) >= 0) {
            continue;
        }
        FILE* reopened = nullptr;
        freopen_s(&reopened, "CONOUT$", "w", stream);
    }
    std::ios::sync_with_stdio(true);
}
