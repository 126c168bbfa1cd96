#pragma once

#include <QtGlobal>
#include <optional>

namespace bench {

// Peak resident memory (VmHWM) of a running process, in KiB.
std::optional<qint64> peakResidentKiB(qint64 pid);

// CPU time of a running process, in seconds: its own (utime + stime) and that of the children it
// has waited for (cutime + cstime).
struct CpuTimes {
    double own = 0;
    double children = 0;
};
std::optional<CpuTimes> cpuTimes(qint64 pid);

}  // namespace bench
