#pragma once

#include <QLockFile>

#include "sim_paths.h"
#include "texts.h"

// Held around every read-modify-write of the files that overlapping runs share (the state and
// the scenario progress): the panel reads the status every 5 s while a command runs.
class StateLock {
public:
    StateLock(const SimPaths& paths, Lang lang);
    ~StateLock() { lock_.unlock(); }
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;

private:
    QLockFile lock_;
};
