// The longest stall of the UI thread while 20 runs of a slow status read overlap: the root page
// with the real bridge against the simulated tool, in this process, on the platform of the
// environment (xcb under Xvfb in scripts/bench). The baseline is the same page left alone for as
// long, its own 5-second refresh included. The rounds begin once the page has settled: its
// first frames of the panel, drawn right after the status shows, hold the UI thread on their own
// (it waits for the render thread to take the next frame), and that gap is printed apart.
//
//   bench_ui_stall [rounds] [delay-ms]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QTextStream>

#include "app/host_cli/host_cli_provider.h"
#include "app/host_cli/system_host_cli.h"
#include "app/host_controller/host_status_controller.h"
#include "state/qt_scheduler.h"
#include "support/figures.h"
#include "support/language_overrides.h"
#include "support/qml_view_fixture.h"
#include "support/sim_server.h"
#include "tick_gaps.h"

namespace {

constexpr int overlapping = 20;
// How long the page is left alone after its status shows, before the first round.
constexpr int kSettleMs = 3000;

// Runs the event loop until `done` holds or `timeoutMs` has passed.
template <class Done>
bool spinUntil(Done done, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

QCoro::Task<> counted(std::shared_ptr<proctyl::HostStatusController> controller, int& finished) {
    co_await controller->refreshQuietly();
    ++finished;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int rounds = arguments.size() > 1 ? arguments[1].toInt() : 7;
    const int delayMs = arguments.size() > 2 ? arguments[2].toInt() : 2000;
    QTextStream out(stdout);

    const bench::SimServer server;
    server.useInThisProcess();
    server.writeScenario(QStringLiteral(R"({"status": {"delayMs": %1}})").arg(delayMs).toUtf8());
    std::shared_ptr<proctyl::HostCli> cli = std::make_shared<proctyl::SystemHostCli>(
        server.toolPath(), [] { return QStringLiteral("en"); });
    testing_support::QmlViewFixture page(
        testing_support::withEnglish({proctyl::hostCliProvider.overrideWithValue(cli)}),
        std::make_shared<state::QtScheduler>());
    if (!page.show(QStringLiteral("ProctylHostApp.qml")) ||
        !spinUntil([&] { return page.visibleItem(QStringLiteral("status-card")) != nullptr; },
                   delayMs + 20000)) {
        out << "stall: the page did not show the status" << Qt::endl;
        return 2;
    }
    const auto controller = page.container().notifier(proctyl::hostStatusProvider);

    std::vector<double> busy, calm, startingMs;
    bench::TickGaps gaps;
    gaps.start();
    spinUntil([] { return false; }, kSettleMs);
    gaps.stop();
    out << "settling: the page's longest gap in the " << kSettleMs
        << " ms after its status showed, before any read: "
        << QString::number(gaps.largestMs(), 'f', 2) << " ms, ended "
        << QString::number(gaps.largestEndedAtMs(), 'f', 0) << " ms in" << Qt::endl;
    for (int round = 0; round < rounds; ++round) {
        int finished = 0;
        std::vector<QCoro::Task<>> reads;
        QElapsedTimer took;
        gaps.start();
        took.start();
        for (int i = 0; i < overlapping; ++i) reads.push_back(counted(controller, finished));
        // Each read has run up to its process's start by now, on the UI thread.
        startingMs.push_back(took.nsecsElapsed() / 1e6);
        const bool allDone = spinUntil([&] { return finished == overlapping; }, delayMs + 20000);
        const qint64 roundMs = took.elapsed();
        gaps.stop();
        if (!allDone) {
            out << "stall: the reads did not end" << Qt::endl;
            return 2;
        }
        busy.push_back(gaps.largestMs());
        out << "round " << round + 1 << ": longest gap "
            << QString::number(gaps.largestMs(), 'f', 2) << " ms, ended "
            << QString::number(gaps.largestEndedAtMs(), 'f', 0) << " ms into the round of "
            << roundMs << " ms" << Qt::endl;

        gaps.start();
        spinUntil([] { return false; }, int(roundMs));
        gaps.stop();
        calm.push_back(gaps.largestMs());
    }
    const auto b = bench::summarize(busy), c = bench::summarize(calm);
    out << "asking for the " << overlapping << " reads at once took "
        << bench::describe(bench::summarize(startingMs), QStringLiteral("ms")) << Qt::endl;
    return bench::reportRatio(QStringLiteral("longest UI stall, %1 overlapping %2 ms reads")
                                  .arg(overlapping)
                                  .arg(delayMs),
                              b, QStringLiteral("idle page"), c, QStringLiteral("ms"),
                              QStringLiteral("< 16 ms in every round"), b.max < 16)
               ? 0
               : 1;
}
