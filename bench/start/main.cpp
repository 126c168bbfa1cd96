// Time from process start to the first frame on screen, peak resident memory once the page has
// settled, and for the panel the time until the running status is on screen: the bundle's runner
// against the floor (one card with a title, a line of text in Inter, a Button and a Switch), each
// started in turn, under the X display of $DISPLAY. For reading the figures, a bare Qt Quick
// window with only a colour and a window with one card of text are measured the same way. All
// of it twice, side by side: on Qt's default renderer, where the goals hold, and on Qt Quick's
// software scene graph, against the same thresholds. Exits 1 when a goal is missed, 2 when a
// program could not be measured.
//
//   bench_start [runs] [settle-ms]
//
// "On screen" is the first look at the window that finds its pixels changed from the screen's
// beneath it: the runner maps its window only once a frame of the page exists and the others
// map at once, so the moment of mapping would not compare like with like. The status is on
// screen from the first look at the status card's place from which on it shows what it shows
// once the page has settled, to within a few levels of colour (kSameLookLevels); the figure with
// pixel-exact looks is printed beside it.
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <QThread>
#include <cstdlib>
#include <map>

#include "map_watch.h"
#include "support/figures.h"
#include "support/proc_stats.h"
#include "support/sim_server.h"

namespace {

// Where the panel's first card shows the server's state (its icon and title) in a 760 × 820
// window; the loading page shows only its background there.
const QRect kStatusArea(76, 108, 380, 44);
// How long after the first frame the status area is watched.
constexpr int kStatusWatchMs = 2000;
// How far (in levels of 255, in any colour channel of any pixel) a look may be from the settled
// one and still show what it shows. On the default renderer the glyphs of the status line move
// by a level or two in a few pixels when the cards below add glyphs to the same glyph texture;
// the status is no less on screen for that. Far below what tells the status from the page
// without it (hundreds of pixels, by up to 240 levels).
constexpr int kSameLookLevels = 4;

struct Program {
    QString name;
    QString path;
    QString title;
    bool hasStatus = false;
};

struct Renderer {
    QString name;
    // Set in the environment of every program; the default renderer sets nothing.
    QString backend;
    // The goals hold on the renderer the panel gets by itself, on Windows too (bench/README.md,
    // "The renderers"); the other one is measured side by side against the same thresholds.
    bool goalsHold = true;
};

struct Run {
    double startMs = 0;
    double mapMs = 0;
    double peakMiB = 0;
    std::optional<double> statusMs;
    // The same with pixel-exact looks: the first from which on the place is the settled one bit
    // for bit. For reading.
    std::optional<double> exactStatusMs;
    QStringList renderer;  // what the scene graph says it uses, when asked
};

// Whether two looks at the same place show the same, within kSameLookLevels.
bool sameLook(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (std::abs(int(quint8(a[i])) - int(quint8(b[i]))) > kSameLookLevels)
            return false;
    }
    return true;
}

// The first look from which on the area showed what `settled` shows (within kSameLookLevels, or
// bit for bit with `exact`), as milliseconds after `startedAt`.
std::optional<double> settledSince(const std::vector<bench::MapWatch::Look>& looks,
                                   const bench::MapWatch::Look& settled, qint64 startedAt,
                                   bool exact) {
    std::optional<qint64> since;
    for (const auto& look : looks) {
        const bool same = exact
                              ? look.hash == settled.hash
                              : look.hash == settled.hash || sameLook(look.pixels, settled.pixels);
        if (!same)
            since.reset();
        else if (!since)
            since = look.at;
    }
    if (!since)
        return std::nullopt;
    return (*since - startedAt) / 1e6;
}

std::optional<Run> runOnce(bench::MapWatch& watch, const Program& program,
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
    process.start(program.path, {});
    const auto mappedAt = watch.waitForMapped(program.title, 30000);
    const auto paintedAt =
        mappedAt ? watch.waitForFirstPaint(kLookX, kLookY, beneath, 30000) : std::nullopt;
    std::optional<Run> run;
    if (paintedAt) {
        std::vector<bench::MapWatch::Look> looks;
        int watchedMs = 0;
        if (program.hasStatus) {
            watchedMs = kStatusWatchMs;
            // Every 2 ms: fine enough for the figure, light enough not to slow the program.
            looks = watch.watchArea(kStatusArea, watchedMs, 2000, true);
        }
        QThread::msleep(std::max(0, settleMs - watchedMs));
        if (const auto peak = bench::peakResidentKiB(process.processId())) {
            run = Run{(*paintedAt - startedAt) / 1e6,
                      (*mappedAt - startedAt) / 1e6,
                      *peak / 1024.0,
                      std::nullopt,
                      std::nullopt,
                      {}};
            if (program.hasStatus) {
                if (const auto settled = watch.look(kStatusArea, true)) {
                    run->statusMs = settledSince(looks, *settled, startedAt, false);
                    run->exactStatusMs = settledSince(looks, *settled, startedAt, true);
                }
            }
        }
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
    if (run && askRenderer) {
        static const QRegularExpression interesting(
            QStringLiteral("(GL_RENDERER|GL_VERSION|rhi|render loop|backend|software)"),
            QRegularExpression::CaseInsensitiveOption);
        for (const QString& line : QString::fromUtf8(process.readAllStandardError()).split(u'\n'))
            if (line.contains(interesting))
                run->renderer << line.trimmed();
    }
    return run;
}

struct Series {
    std::vector<double> start, map, peak, status, exactStatus;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int runs = arguments.size() > 1 ? arguments[1].toInt() : 20;
    const int settleMs = arguments.size() > 2 ? arguments[2].toInt() : 4000;
    QTextStream out(stdout);
    // One connection for the whole run: an X server resets when its last client goes.
    bench::MapWatch watch;
    if (!watch.connected()) {
        out << "start: no X display (DISPLAY)" << Qt::endl;
        return 2;
    }

    const Program panel{QStringLiteral("panel"), QStringLiteral(BUNDLE_DIR "/proctyl_host"),
                        QStringLiteral("Talvir Proctyl"), true};
    const Program floor{QStringLiteral("floor"), QStringLiteral(FLOOR_PATH),
                        QStringLiteral("Floor Qt Quick window")};
    const Program bare{QStringLiteral("bare window"), QStringLiteral(BARE_WINDOW_PATH),
                       QStringLiteral("Bare Qt Quick window")};
    const Program text{QStringLiteral("one card of text"), QStringLiteral(TEXT_WINDOW_PATH),
                       QStringLiteral("Text Qt Quick window")};
    const std::vector<Program> programs{bare, floor, panel, text};
    const std::vector<Renderer> renderers{
        {QStringLiteral("Qt's default renderer"), QString()},
        {QStringLiteral("the software scene graph"), QStringLiteral("software"), false}};

    // figures[renderer][program]
    std::map<QString, std::map<QString, Series>> figures;
    // One run of each first, not counted: it fills the file caches and names the renderer.
    for (int i = -1; i < runs; ++i) {
        const bool warmUp = i < 0;
        for (const Renderer& renderer : renderers) {
            for (const Program& program : programs) {
                // A fresh server each time, so every run reads the same status.
                const bench::SimServer server;
                QProcessEnvironment environment = server.environment();
                if (!renderer.backend.isEmpty())
                    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), renderer.backend);
                const bool ask =
                    warmUp && (program.name == panel.name || program.name == floor.name);
                const auto run = runOnce(watch, program, environment, settleMs, ask);
                if (!run) {
                    out << "start: the window of the " << program.name << " on " << renderer.name
                        << " did not appear or was never drawn" << Qt::endl;
                    return 2;
                }
                if (program.hasStatus && !run->statusMs) {
                    out << "start: the panel on " << renderer.name
                        << " did not settle on the running status" << Qt::endl;
                    return 2;
                }
                if (warmUp) {
                    if (ask) {
                        out << "renderer of the " << program.name << " on " << renderer.name << ':'
                            << Qt::endl;
                        for (const QString& line : run->renderer) out << "  " << line << Qt::endl;
                    }
                    continue;
                }
                Series& series = figures[renderer.name][program.name];
                series.start.push_back(run->startMs);
                series.map.push_back(run->mapMs);
                series.peak.push_back(run->peakMiB);
                if (run->statusMs)
                    series.status.push_back(*run->statusMs);
                if (run->exactStatusMs)
                    series.exactStatus.push_back(*run->exactStatusMs);
            }
        }
    }

    bool met = true;
    const QString ms = QStringLiteral("ms"), mib = QStringLiteral("MiB");
    for (const Renderer& renderer : renderers) {
        auto& of = figures[renderer.name];
        out << "on " << renderer.name << (renderer.goalsHold ? "" : ", side by side") << ':'
            << Qt::endl;
        bool metHere = true;
        const auto ps = bench::summarize(of[panel.name].start);
        const auto fs = bench::summarize(of[floor.name].start);
        const auto pm = bench::summarize(of[panel.name].peak);
        const auto fm = bench::summarize(of[floor.name].peak);
        const auto st = bench::summarize(of[panel.name].status);
        metHere &=
            bench::reportRatio(QStringLiteral("start to first frame"), ps, floor.name, fs, ms,
                               QStringLiteral("ratio <= 1.15"), ps.median <= 1.15 * fs.median);
        metHere &=
            bench::reportRatio(QStringLiteral("peak resident memory"), pm, floor.name, fm, mib,
                               QStringLiteral("ratio <= 1.15"), pm.median <= 1.15 * fm.median);
        metHere &= bench::reportRatio(
            QStringLiteral("running status on screen"), st, QStringLiteral("its first frame"), ps,
            ms, QStringLiteral("<= first frame + 50 ms (%1 ms)").arg(ps.median + 50, 0, 'f', 2),
            st.median <= ps.median + 50);
        if (renderer.goalsHold)
            met &= metHere;
        // For reading the three above.
        out << "  running status, pixel-exact looks: panel "
            << bench::describe(bench::summarize(of[panel.name].exactStatus), ms) << Qt::endl;
        out << "  mapped: panel " << bench::describe(bench::summarize(of[panel.name].map), ms)
            << " | floor " << bench::describe(bench::summarize(of[floor.name].map), ms) << Qt::endl;
        for (const Program& other : {bare, text}) {
            const auto os = bench::summarize(of[other.name].start);
            const auto om = bench::summarize(of[other.name].peak);
            out << "  " << other.name << ": start " << bench::describe(os, ms) << ", peak "
                << bench::describe(om, mib) << "; the floor is "
                << QString::number(fs.median / os.median, 'f', 3) << " × its start and "
                << QString::number(fm.median / om.median, 'f', 3) << " × its memory" << Qt::endl;
        }
    }
    return met ? 0 : 1;
}
