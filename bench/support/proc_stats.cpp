#include "proc_stats.h"

#include <unistd.h>
#include <QFile>
#include <QList>

namespace bench {

namespace {

QByteArray readProcFile(qint64 pid, const char* name) {
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace

std::optional<qint64> peakResidentKiB(qint64 pid) {
    for (const QByteArray& line : readProcFile(pid, "status").split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return std::nullopt;
}

std::optional<CpuTimes> cpuTimes(qint64 pid) {
    const QByteArray stat = readProcFile(pid, "stat");
    // The command name in parentheses may hold spaces: the fields start after its last ')'.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // Fields 14 to 17 of the file; the state (field 3) is the first after the name.
    constexpr int utime = 14 - 3, stime = 15 - 3, cutime = 16 - 3, cstime = 17 - 3;
    if (fields.size() <= cstime)
        return std::nullopt;
    const double tick = 1.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return CpuTimes{(fields[utime].toLongLong() + fields[stime].toLongLong()) * tick,
                    (fields[cutime].toLongLong() + fields[cstime].toLongLong()) * tick};
}

}  // namespace bench
