#pragma once

#include <string>

#include "proctyl/embedding.h"

// What one native plugin sees of its engine; owned by the engine.
struct ProctylPluginRegistrar {
    ProctylEngine* engine = nullptr;
    std::string name;
};
