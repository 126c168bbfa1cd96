#include "plugins.h"

void RegisterPlugins(ProctylEngineRef engine) {
    (void)engine;
    // Screen information: no Linux side yet.
    // URL opening: no Linux side yet.
    // Window control: no Linux side yet.
}
