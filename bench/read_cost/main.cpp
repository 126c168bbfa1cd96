// What one status read through the bridge costs above a bare spawn of the same command: rounds
// of N reads through SystemHostCli with the status decoded, against rounds of N plain QProcess
// runs of the tool, taken in turn.
//
//   bench_read_cost [rounds] [reads-per-round]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTextStream>

#include "app/host_cli/system_host_cli.h"
#include "app/host_controller/host_status.h"
#include "app/json/json_text.h"
#include "support/figures.h"
#include "support/sim_server.h"
#include "support/wait_for.h"

namespace {

// Gives the tool's exit code, or -1 when the decoded status says nothing is installed, so main's
// test for 0 also rejects a clean exit with the wrong answer. The task keeps only a reference to
// `cli`, which must outlive it.
QCoro::Task<int> readThroughBridge(proctyl::SystemHostCli& cli) {
    const QStringList arguments{QStringLiteral("status"), QStringLiteral("--json")};
    const proctyl::CliResult result = co_await cli.run(arguments);
    const auto status =
        proctyl::HostStatus::fromJson(proctyl::parseJsonObject(result.stdoutText, "the status"));
    co_return status.installed ? result.exitCode : -1;
}

// Blocks in a local event loop until the process has finished. A run that printed nothing counts
// as -1 even if its exit code is 0.
int readBare(const QString& tool) {
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // The language is spelled out here; the bridge gets the same "en" from the callback that main
    // hands it.
    process.start(tool, {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("status"),
                         QStringLiteral("--json")});
    loop.exec();
    return process.readAllStandardOutput().isEmpty() ? -1 : process.exitCode();
}

}  // namespace

// Ends with 2 at the first failed read, the uncounted round included; otherwise the result of
// reportRatio picks 0 or 1.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int rounds = arguments.size() > 1 ? arguments[1].toInt() : 9;
    const int reads = arguments.size() > 2 ? arguments[2].toInt() : 40;
    QTextStream out(stdout);

    const bench::SimServer server;
    server.useInThisProcess();
    proctyl::SystemHostCli cli(server.toolPath(), [] { return QStringLiteral("en"); });
    std::vector<double> bridge, bare;
    // A first round of each is not counted: it loads the tool into the file cache.
    for (int round = -1; round < rounds; ++round) {
        QElapsedTimer took;
        took.start();
        for (int i = 0; i < reads; ++i) {
            if (testing_support::waitFor(readThroughBridge(cli)) != 0) {
                out << "read cost: a read through the bridge failed" << Qt::endl;
                return 2;
            }
        }
        // Nanoseconds to milliseconds, then the mean over the round: 200,000,000 ns for 40 reads
        // is 200 ms, so 5 ms a read.
        const double bridgeMs = took.nsecsElapsed() / 1e6 / reads;
        took.restart();
        for (int i = 0; i < reads; ++i) {
            if (readBare(server.toolPath()) != 0) {
                out << "read cost: a bare run failed" << Qt::endl;
                return 2;
            }
        }
        const double bareMs = took.nsecsElapsed() / 1e6 / reads;
        if (round < 0)
            continue;
        bridge.push_back(bridgeMs);
        bare.push_back(bareMs);
    }
    const auto b = bench::summarize(bridge), s = bench::summarize(bare);
    // The goal is on the difference of the medians, so a single slow round hardly moves it. With
    // 6.5 ms through the bridge and 5 ms bare it is 1.5, which meets the goal; exactly 2 does not.
    const double above = b.median - s.median;
    out << "status read above a bare spawn: " << QString::number(above, 'f', 3) << " ms per read"
        << Qt::endl;
    return bench::reportRatio(QStringLiteral("one status read"), b, QStringLiteral("bare spawn"), s,
                              QStringLiteral("ms"), QStringLiteral("< 2 ms above the bare spawn"),
                              above < 2)
               ? 0
               : 1;
}
