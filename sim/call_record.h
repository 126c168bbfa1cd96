#pragma once

#include <QStringList>

#include "sim_paths.h"

// Appends {"args": [...], "elevated": bool, "pid": n, "cwd": "<working folder>"} as one line to
// calls.jsonl, so tests can tell which commands ran, in which language, with which rights and in
// which folder.
void appendCallRecord(const SimPaths& paths, const QStringList& args, bool elevated);
