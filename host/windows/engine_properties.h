#pragma once

#include <vector>

#include "engine_startup.h"
#include "proctyl/embedding.h"

// The embedding's C view of an EngineStartup; points into the record, which must outlive it.
class EngineProperties {
public:
    explicit EngineProperties(const EngineStartup& startup);
    EngineProperties(const EngineProperties&) = delete;
    EngineProperties& operator=(const EngineProperties&) = delete;

    const ProctylEngineProperties* get() const { return &properties_; }

private:
    std::vector<const char*> arguments_;
    ProctylEngineProperties properties_ = {};
};
