#pragma once

#include "reply.h"
#include "sim_paths.h"
#include "sim_settings.h"
#include "texts.h"

// Faults of the progress file that a scenario asks for.
struct ProgressFaults {
    bool halfWritten = false;  // a truncated file stays for half a step before each real one
    bool notObject = false;    // every write is "[]"
};

// "update": walks update-status.json through downloading, stopping, installing and verifying,
// then ends as sim.json's "updateEnd" says. Refused with 75 while an exam is open.
Reply runUpdate(const SimPaths& paths, Lang lang, const SimSettings& settings,
                ProgressFaults faults);
