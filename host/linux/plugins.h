#pragma once

#include "proctyl/embedding.h"

// Registers the runner's native plugins with the engine.
void RegisterPlugins(ProctylEngineRef engine);
