// A library the tests plant under a name nothing else has, to see from where the host's process
// still loads a library by name. It does nothing when loaded.
#include <windows.h>

extern "C" __declspec(dllexport) int ProctylProbe() {
    return 1;
}
