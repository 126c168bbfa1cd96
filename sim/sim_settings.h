#pragma once

#include <QString>

#include "sim_paths.h"
#include "texts.h"

// How an update ends; "never" writes no progress file at all.
enum class UpdateEnd { Done, RolledBack, Failed, Returned, Never };

// sim.json: the knobs a person or a test turns. Every key is optional.
struct SimSettings {
    int commandMs = 300;
    int updateStepMs = 1200;
    QString latest = QStringLiteral("1.5.0");
    UpdateEnd updateEnd = UpdateEnd::Done;
    bool examOpen = false;
    bool checkFails = false;
};

// The defaults when sim.json is missing; a SimError when it holds an unknown key or a wrong
// value, so a typo in a test does not pass silently.
SimSettings loadSettings(const SimPaths& paths, Lang lang);
