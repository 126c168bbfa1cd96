// Time from process start to the first frame on screen, and peak resident memory once the page
// has settled: the bundle's runner against a bare Qt Quick window of the same size, each started
// in turn, under the X display of $DISPLAY. A third program, one card with one line of text in a
// QML window, is measured the same way: the least a panel can show, so the figures say how much
// of the distance to the goals is the panel's own.
//
//   bench_start [runs] [settle-ms]
//
// "On screen" is the first look at the window that finds its pixels changed from the screen's
// beneath it: the runner maps its window only once a frame of the page exists and the others
// map at once, so the moment of mapping would not compare like with like.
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
    double mapMs = 0;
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
    // Inside the window, clear of its edges; the screen beneath is the root's even colour.
    constexpr int kLookX = 380, kLookY = 410;
    const unsigned long beneath = watch.screenPixel(kLookX, kLookY);
    const qint64 startedAt = bench::monotonicNs();
    process.start(program, {});
    const auto mappedAt = watch.waitForMapped(title, 30000);
    const auto paintedAt =
        mappedAt ? watch.waitForFirstPaint(kLookX, kLookY, beneath, 30000) : std::nullopt;
    std::optional<Run> run;
    if (paintedAt) {
        QThread::msleep(settleMs);
        if (const auto peak = bench::peakResidentKiB(process.processId())) {
            run = Run{
                (*paintedAt - startedAt) / 1e6, (*mappedAt - startedAt) / 1e6, *peak / 1024.0, {}};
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
    const QString text = QStringLiteral(TEXT_WINDOW_PATH);
    std::vector<double> panelStart, bareStart, textStart, panelPeak, barePeak, textPeak;
    std::vector<double> panelMap, bareMap;
    // One run of each first, not counted: it fills the file caches and names the renderer.
    for (int i = -1; i < runs; ++i) {
        const bool warmUp = i < 0;
        // A fresh server each time, so every run reads the same status.
        const bench::SimServer server;
        const auto b = runOnce(watch, bare, QStringLiteral("Bare Qt Quick window"),
                               server.environment(), settleMs, warmUp);
        const auto p = runOnce(watch, panel, QStringLiteral("Talvir Proctyl"), server.environment(),
                               settleMs, warmUp);
        const auto t = runOnce(watch, text, QStringLiteral("Text Qt Quick window"),
                               server.environment(), settleMs, false);
        if (!b || !p || !t) {
            out << "start: the window of "
                << (!p   ? "the panel"
                    : !b ? "the bare window"
                         : "the text window")
                << " did not appear or was never drawn" << Qt::endl;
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
        textStart.push_back(t->startMs);
        panelPeak.push_back(p->peakMiB);
        barePeak.push_back(b->peakMiB);
        textPeak.push_back(t->peakMiB);
        panelMap.push_back(p->mapMs);
        bareMap.push_back(b->mapMs);
    }
    const auto ps = bench::summarize(panelStart), bs = bench::summarize(bareStart);
    const auto pm = bench::summarize(panelPeak), bm = bench::summarize(barePeak);
    bool met = bench::reportRatio(QStringLiteral("start to first frame"), ps,
                                  QStringLiteral("bare window"), bs, QStringLiteral("ms"),
                                  QStringLiteral("ratio <= 1.25"), ps.median <= 1.25 * bs.median);
    met &= bench::reportRatio(QStringLiteral("peak resident memory"), pm,
                              QStringLiteral("bare window"), bm, QStringLiteral("MiB"),
                              QStringLiteral("ratio <= 1.3"), pm.median <= 1.3 * bm.median);
    // For reading the two above: where the windows map, and how far the least possible page
    // already is from the bare window.
    const auto pmap = bench::summarize(panelMap), bmap = bench::summarize(bareMap);
    out << "  mapped: panel " << bench::describe(pmap, QStringLiteral("ms")) << " | bare window "
        << bench::describe(bmap, QStringLiteral("ms")) << Qt::endl;
    const auto ts = bench::summarize(textStart), tm = bench::summarize(textPeak);
    out << "  one card of text: start " << bench::describe(ts, QStringLiteral("ms")) << ", ratio "
        << QString::number(ts.median / bs.median, 'f', 3) << " to the bare window; peak "
        << bench::describe(tm, QStringLiteral("MiB")) << ", ratio "
        << QString::number(tm.median / bm.median, 'f', 3) << Qt::endl;
    out << "  panel against one card of text: start ratio "
        << QString::number(ps.median / ts.median, 'f', 3) << ", peak ratio "
        << QString::number(pm.median / tm.median, 'f', 3) << Qt::endl;
    return met ? 0 : 1;
}
