// Time from process start to the window becoming viewable, and peak resident memory once the
// page has settled: the bundle's runner against a bare Qt Quick window of the same size, each
// started in turn, under the X display of $DISPLAY.
//
//   bench_start [runs] [settle-ms]
//
// The runner maps its window only once a frame of the page exists, so its window is viewable
// with content; the bare window maps first and draws a moment later, which favours the baseline.
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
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
    QStringList renderer;  // what the scene graph says it uses, when asked
};

std::optional<Run> runOnce(bench::MapWatch& watch, const QString& program, const QString& title,
                           QProcessEnvironment environment, int settleMs, bool askRenderer) {
    watch.forgetEarlierEvents();
    if (askRenderer)
        environment.insert(QStringLiteral("QSG_INFO"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    if (!askRenderer)
        process.setStandardErrorFile(QProcess::nullDevice());
    const qint64 startedAt = bench::monotonicNs();
    process.start(program, {});
    const auto mappedAt = watch.waitForMapped(title, 30000);
    std::optional<Run> run;
    if (mappedAt) {
        QThread::msleep(settleMs);
        if (const auto peak = bench::peakResidentKiB(process.processId())) {
            run = Run{(*mappedAt - startedAt) / 1e6, *peak / 1024.0, {}};
        }
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
    if (run && askRenderer) {
        static const QRegularExpression interesting(
            QStringLiteral("(GL_RENDERER|GL_VERSION|rhi|render loop|backend)"),
            QRegularExpression::CaseInsensitiveOption);
        for (const QString& line : QString::fromUtf8(process.readAllStandardError()).split(u'\n'))
            if (line.contains(interesting))
                run->renderer << line.trimmed();
    }
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int runs = arguments.size() > 1 ? arguments[1].toInt() : 10;
    const int settleMs = arguments.size() > 2 ? arguments[2].toInt() : 4000;
    QTextStream out(stdout);
    // One connection for the whole run: an X server resets when its last client goes.
    bench::MapWatch watch;
    if (!watch.connected()) {
        out << "start: no X display (DISPLAY)" << Qt::endl;
        return 2;
    }

    const QString panel = QStringLiteral(BUNDLE_DIR "/proctyl_host");
    const QString bare = QStringLiteral(BARE_WINDOW_PATH);
    std::vector<double> panelStart, bareStart, panelPeak, barePeak;
    // One run of each first, not counted: it fills the file caches and names the renderer.
    for (int i = -1; i < runs; ++i) {
        const bool warmUp = i < 0;
        // A fresh server each time, so every run reads the same status.
        const bench::SimServer server;
        const auto b = runOnce(watch, bare, QStringLiteral("Bare Qt Quick window"),
                               server.environment(), settleMs, warmUp);
        const auto p = runOnce(watch, panel, QStringLiteral("Talvir Proctyl"), server.environment(),
                               settleMs, warmUp);
        if (!b || !p) {
            out << "start: the window of " << (b ? "the panel" : "the bare window")
                << " did not appear" << Qt::endl;
            return 2;
        }
        if (warmUp) {
            out << "renderer of the panel:" << Qt::endl;
            for (const QString& line : p->renderer) out << "  " << line << Qt::endl;
            out << "renderer of the bare window:" << Qt::endl;
            for (const QString& line : b->renderer) out << "  " << line << Qt::endl;
            continue;
        }
        panelStart.push_back(p->startMs);
        bareStart.push_back(b->startMs);
        panelPeak.push_back(p->peakMiB);
        barePeak.push_back(b->peakMiB);
    }
    const auto ps = bench::summarize(panelStart), bs = bench::summarize(bareStart);
    const auto pm = bench::summarize(panelPeak), bm = bench::summarize(barePeak);
    bool met = bench::reportRatio(QStringLiteral("start to first frame"), ps,
                                  QStringLiteral("bare window"), bs, QStringLiteral("ms"),
                                  QStringLiteral("ratio <= 1.25"), ps.median <= 1.25 * bs.median);
    met &= bench::reportRatio(QStringLiteral("peak resident memory"), pm,
                              QStringLiteral("bare window"), bm, QStringLiteral("MiB"),
                              QStringLiteral("ratio <= 1.3"), pm.median <= 1.3 * bm.median);
    return met ? 0 : 1;
}
