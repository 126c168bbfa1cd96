// CPU used by the panel while an update runs and nothing on the page changes but its progress
// ring turning: the bundle's runner against the simulated tool, whose update stays in its first
// step for the whole measurement. The panel's own time (utime + stime, all its threads: the UI
// thread, the render thread and the rasteriser's) is the figure; the baseline is the same panel
// left idle for as long, with no update on offer.
//
//   bench_update_cpu [runs] [seconds]
//
// The update is started as a person starts it: the prompt that opens by itself for a new version,
// answered from the keyboard (Tab to "Update now", Space) with xdotool. That the ring turns on
// screen is checked too: where the window changes between two looks is the ring, and that place
// is looked at every 10 ms for a second; the number of different pictures it showed is printed.
#include <QCoreApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTextStream>
#include <QThread>
#include <limits>

#include "map_watch.h"
#include "support/figures.h"
#include "support/proc_stats.h"
#include "support/sim_server.h"

namespace {

constexpr int kStartUpSeconds = 6;

struct Measured {
    double ownPercent = 0;
    // Only while an update runs: where the ring is and how many pictures it showed in a second.
    QRect ring;
    int ringPictures = 0;
};

bool press(const QStringList& keys) {
    for (const QString& key : keys) {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
        if (!xdotool.waitForFinished(5000) || xdotool.exitCode() != 0)
            return false;
        QThread::msleep(200);
    }
    return true;
}

bool focusWindow(const QString& title) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                              u'^' + title + u'$', QStringLiteral("windowfocus")});
    return xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
}

// The smallest rectangle holding every pixel that differs between the two looks.
QRect changedArea(const bench::MapWatch::Pixels& a, const bench::MapWatch::Pixels& b) {
    QRect area;
    if (a.width != b.width || a.height != b.height)
        return area;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.rgb[size_t(y) * a.width + x] != b.rgb[size_t(y) * a.width + x])
                area |= QRect(x, y, 1, 1);
    return area;
}

std::optional<Measured> measure(bench::MapWatch& watch, bool update, int seconds,
                                QTextStream& out) {
    const bench::SimServer server(update ? R"({"latest": "1.5.0", "updateStepMs": 600000})"
                                         : R"({"latest": "1.4.2"})");
    watch.forgetEarlierEvents();
    QProcess panel;
    panel.setProcessEnvironment(server.environment());
    panel.setStandardOutputFile(QProcess::nullDevice());
    panel.setStandardErrorFile(QProcess::nullDevice());
    panel.start(QStringLiteral(BUNDLE_DIR "/proctyl_host"), {});
    const auto stop = qScopeGuard([&] {
        panel.terminate();
        if (!panel.waitForFinished(5000)) {
            panel.kill();
            panel.waitForFinished();
        }
    });
    const QString title = QStringLiteral("Talvir Proctyl");
    if (!watch.waitForMapped(title, 30000))
        return std::nullopt;
    // Start-up done: the first status, the machine checks and the update check are in, and with
    // a new version on offer its prompt is open.
    QThread::sleep(kStartUpSeconds);
    Measured measured;
    if (update) {
        if (!focusWindow(title) ||
            !press({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space")})) {
            out << "update: xdotool could not answer the prompt" << Qt::endl;
            return std::nullopt;
        }
        // The prompt closes, the section shows the run, and its first progress read comes.
        QThread::sleep(3);
        if (server.updateRuns() != 1) {
            out << "update: the prompt's answer did not start the update" << Qt::endl;
            return std::nullopt;
        }
        const auto before = watch.windowPixels();
        QThread::msleep(250);
        const auto after = watch.windowPixels();
        if (!before || !after)
            return std::nullopt;
        measured.ring = changedArea(*before, *after);
        if (measured.ring.isEmpty()) {
            out << "update: nothing turns on the page" << Qt::endl;
            return std::nullopt;
        }
        QSet<quint64> pictures;
        for (const auto& look : watch.watchArea(measured.ring, 1000, 10000))
            pictures.insert(look.hash);
        measured.ringPictures = int(pictures.size());
    }
    const auto cpuBefore = bench::cpuTimes(panel.processId());
    QThread::sleep(seconds);
    const auto cpuAfter = bench::cpuTimes(panel.processId());
    if (!cpuBefore || !cpuAfter)
        return std::nullopt;
    measured.ownPercent = 100.0 * (cpuAfter->own - cpuBefore->own) / seconds;
    return measured;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int runs = arguments.size() > 1 ? arguments[1].toInt() : 3;
    const int seconds = arguments.size() > 2 ? arguments[2].toInt() : 20;
    QTextStream out(stdout);
    bench::MapWatch watch;
    if (!watch.connected()) {
        out << "update: no X display (DISPLAY)" << Qt::endl;
        return 2;
    }

    std::vector<double> updating, idle;
    int fewestPictures = std::numeric_limits<int>::max();
    for (int i = 0; i < runs; ++i) {
        const auto run = measure(watch, true, seconds, out);
        const auto calm = measure(watch, false, seconds, out);
        if (!run || !calm) {
            out << "update: the panel did not start or the update did not run" << Qt::endl;
            return 2;
        }
        out << "update run " << i + 1 << ": panel " << QString::number(run->ownPercent, 'f', 1)
            << " % of one core while the ring at " << run->ring.x() << ',' << run->ring.y() << ' '
            << run->ring.width() << " × " << run->ring.height() << " showed " << run->ringPictures
            << " pictures in 1 s of looks 10 ms apart; idle panel "
            << QString::number(calm->ownPercent, 'f', 2) << " %" << Qt::endl;
        updating.push_back(run->ownPercent);
        idle.push_back(calm->ownPercent);
        fewestPictures = std::min(fewestPictures, run->ringPictures);
    }
    const auto u = bench::summarize(updating), c = bench::summarize(idle);
    // "Visibly turning": a new picture at least ten times a second.
    const bool turns = fewestPictures >= 10;
    out << "  the ring showed at least " << fewestPictures
        << " different pictures a second in every run: " << (turns ? "turning" : "NOT TURNING")
        << Qt::endl;
    return bench::reportRatio(QStringLiteral("CPU while an update runs over %1 s").arg(seconds), u,
                              QStringLiteral("idle panel"), c, QStringLiteral("% of one core"),
                              QStringLiteral("<= 100 % (one core), the ring turning"),
                              u.median <= 100 && turns)
               ? 0
               : 1;
}
