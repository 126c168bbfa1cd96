#pragma once

#include <QString>

#include "reply.h"
#include "sim_paths.h"
#include "sim_settings.h"
#include "texts.h"
#include "update_run.h"

struct CommandContext {
    const SimPaths& paths;
    Lang lang;
    const SimSettings& settings;
    ProgressFaults progressFaults;
};

// The normal behaviour of a command key ("status", "update --check", "start", ...).
Reply runCommand(const QString& command, const CommandContext& context);
