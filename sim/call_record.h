#pragma once

#include <QStringList>

#include "sim_paths.h"

// Appends {"args": [...], "elevated": bool, "pid": n} as one line to calls.jsonl, so tests can
// tell which commands ran, in which language and with which rights.
void appendCallRecord(const SimPaths& paths, const QStringList& args, bool elevated);
