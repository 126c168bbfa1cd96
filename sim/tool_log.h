#pragma once

#include <QStringList>

#include "sim_paths.h"

// One line per command in logs/tool.log, the log folder that the status reports.
void appendToolLog(const SimPaths& paths, const QStringList& args, bool elevated);
