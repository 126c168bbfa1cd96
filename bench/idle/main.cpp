// CPU used by the idle panel: the bundle's runner against the simulated tool, left alone for a
// minute of 5-second status refreshes. Its own time (utime + stime) is the figure; the time of
// the tool runs it waited for (cutime + cstime) is the baseline it is set against.
//
//   bench_idle_cpu [runs] [seconds]
#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>
#include <QThread>

#include "map_watch.h"
#include "support/figures.h"
#include "support/proc_stats.h"
#include "support/sim_server.h"

namespace {

struct Idle {
    double ownPercent = 0;
    double toolPercent = 0;
    int reads = 0;
};

std::optional<Idle> measure(bench::MapWatch& watch, int seconds) {
    const bench::SimServer server;
    watch.forgetEarlierEvents();
    QProcess panel;
    panel.setProcessEnvironment(server.environment());
    panel.setStandardOutputFile(QProcess::nullDevice());
    panel.setStandardErrorFile(QProcess::nullDevice());
    panel.start(QStringLiteral(BUNDLE_DIR "/proctyl_host"), {});
    std::optional<Idle> idle;
    if (watch.waitForMapped(QStringLiteral("Talvir Proctyl"), 30000)) {
        // Start-up done: the first status, the machine checks and the update check are in.
        QThread::sleep(6);
        const auto before = bench::cpuTimes(panel.processId());
        const int readsBefore = server.statusReads();
        QThread::sleep(seconds);
        const auto after = bench::cpuTimes(panel.processId());
        if (before && after) {
            idle = Idle{100.0 * (after->own - before->own) / seconds,
                        100.0 * (after->children - before->children) / seconds,
                        server.statusReads() - readsBefore};
        }
    }
    panel.terminate();
    if (!panel.waitForFinished(5000)) {
        panel.kill();
        panel.waitForFinished();
    }
    return idle;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int runs = arguments.size() > 1 ? arguments[1].toInt() : 3;
    const int seconds = arguments.size() > 2 ? arguments[2].toInt() : 60;
    QTextStream out(stdout);
    // One connection for the whole run: an X server resets when its last client goes.
    bench::MapWatch watch;
    if (!watch.connected()) {
        out << "idle: no X display (DISPLAY)" << Qt::endl;
        return 2;
    }

    std::vector<double> own, tool;
    for (int i = 0; i < runs; ++i) {
        const auto idle = measure(watch, seconds);
        if (!idle) {
            out << "idle: the panel did not start" << Qt::endl;
            return 2;
        }
        out << "idle run " << i + 1 << ": " << idle->reads << " status reads in " << seconds
            << " s, panel " << QString::number(idle->ownPercent, 'f', 3) << " %, tool runs "
            << QString::number(idle->toolPercent, 'f', 3) << " % of one core" << Qt::endl;
        own.push_back(idle->ownPercent);
        tool.push_back(idle->toolPercent);
    }
    const auto o = bench::summarize(own), t = bench::summarize(tool);
    return bench::reportRatio(QStringLiteral("idle CPU over %1 s").arg(seconds), o,
                              QStringLiteral("tool runs"), t, QStringLiteral("% of one core"),
                              QStringLiteral("panel < 0.2 %"), o.median < 0.2)
               ? 0
               : 1;
}
