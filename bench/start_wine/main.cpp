// The Windows program's start under Wine: time from process start to the first frame on screen,
// and peak resident memory once the page has settled, of the bundle's proctyl_host.exe against a
// bare Qt Quick window built with the same Qt for Windows, both started the same way by Wine in
// one warm session (its prefix, wineserver and X display come from the environment, see
// scripts/bench).
//
//   bench_start_wine WINDOWS_BUILD_DIR [runs] [settle-ms]
//
// Both draw with Qt Quick's software scene graph: Wine shows nothing that OpenGL draws into a
// child window, and the panel's view is one; the bare window is told the same for a fair ratio.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTextStream>
#include <QThread>

#include "map_watch.h"
#include "support/figures.h"
#include "support/proc_stats.h"
#include "support/sim_server.h"

namespace {

struct Run {
    double startMs = 0;
    double peakMiB = 0;
};

// Wine's drive Z: is the Unix root.
QString windowsPath(const QString& unixPath) {
    return QStringLiteral("Z:") + QDir::toNativeSeparators(unixPath).replace(u'/', u'\\');
}

std::optional<Run> runOnce(bench::MapWatch& watch, const QString& program, const QString& title,
                           QProcessEnvironment environment, int settleMs) {
    watch.forgetEarlierEvents();
    environment.insert(QStringLiteral("QMLSCENE_DEVICE"), QStringLiteral("software"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    constexpr int kLookX = 380, kLookY = 410;
    const unsigned long beneath = watch.screenPixel(kLookX, kLookY);
    const qint64 startedAt = bench::monotonicNs();
    process.start(QStringLiteral("/usr/lib/wine/wine64"), {program});
    const auto mappedAt = watch.waitForMapped(title, 60000);
    const auto paintedAt =
        mappedAt ? watch.waitForFirstPaint(kLookX, kLookY, beneath, 60000) : std::nullopt;
    std::optional<Run> run;
    if (paintedAt) {
        QThread::msleep(settleMs);
        // `wine64 program.exe` becomes the Windows process itself.
        if (const auto peak = bench::peakResidentKiB(process.processId()))
            run = Run{(*paintedAt - startedAt) / 1e6, *peak / 1024.0};
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream out(stdout);
    if (arguments.size() < 2) {
        out << "usage: bench_start_wine WINDOWS_BUILD_DIR [runs] [settle-ms]" << Qt::endl;
        return 2;
    }
    const QDir build(arguments[1]);
    const int runs = arguments.size() > 2 ? arguments[2].toInt() : 10;
    const int settleMs = arguments.size() > 3 ? arguments[3].toInt() : 4000;
    bench::MapWatch watch;
    if (!watch.connected()) {
        out << "start under Wine: no X display (DISPLAY)" << Qt::endl;
        return 2;
    }
    const QString panel = build.filePath(QStringLiteral("bundle/proctyl_host.exe"));
    const QString bare = build.filePath(QStringLiteral("bench-bare/bench_bare_window.exe"));
    std::vector<double> panelStart, bareStart, panelPeak, barePeak;
    // One run of each first, not counted: it fills Wine's and the file caches.
    for (int i = -1; i < runs; ++i) {
        const bench::SimServer server;
        QProcessEnvironment environment = server.environment();
        environment.insert(QStringLiteral("TALVIR_SIM_ROOT"), windowsPath(server.root()));
        environment.insert(QStringLiteral("HOME"),
                           windowsPath(QFileInfo(server.root()).absolutePath() + "/home"));
        const auto b =
            runOnce(watch, bare, QStringLiteral("Bare Qt Quick window"), environment, settleMs);
        const auto p =
            runOnce(watch, panel, QStringLiteral("Talvir Proctyl"), environment, settleMs);
        if (!b || !p) {
            out << "start under Wine: the window of " << (!p ? "the panel" : "the bare window")
                << " did not appear or was never drawn" << Qt::endl;
            return 2;
        }
        if (i < 0)
            continue;
        panelStart.push_back(p->startMs);
        bareStart.push_back(b->startMs);
        panelPeak.push_back(p->peakMiB);
        barePeak.push_back(b->peakMiB);
    }
    const auto ps = bench::summarize(panelStart), bs = bench::summarize(bareStart);
    const auto pm = bench::summarize(panelPeak), bm = bench::summarize(barePeak);
    // Figures to read, without goals of their own: Wine is not Windows.
    bench::reportRatio(QStringLiteral("Windows program under Wine, start to first frame"), ps,
                       QStringLiteral("bare window (same Qt, same start)"), bs,
                       QStringLiteral("ms"));
    bench::reportRatio(QStringLiteral("Windows program under Wine, peak resident memory"), pm,
                       QStringLiteral("bare window (same Qt, same start)"), bm,
                       QStringLiteral("MiB"));
    return 0;
}
