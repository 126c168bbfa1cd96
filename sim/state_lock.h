#pragma once

#include "sim_paths.h"
#include "texts.h"

// Held around every read-modify-write of the files that overlapping runs share (the state and
// the scenario progress): the panel reads the status every 5 s while a command runs.
//
// The lock is the kernel's, on <root>/state.lock held open, so it ends with the run however the
// run ends. The panel kills status reads it no longer needs, at any moment; a lock that outlived
// such a run (a lock file written by the run itself) held every later run up until it timed out.
class StateLock {
public:
    StateLock(const SimPaths& paths, Lang lang);
    ~StateLock();
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};
