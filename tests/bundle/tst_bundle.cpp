#include "tst_bundle.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "bundle_copy.h"
#include "faults/sim_folder.h"

// The bundle as built, copied to another folder and started there: the panel must find the
// simulated tool beside itself and read the status from it again and again.

namespace {

int statusReads(const QString& callRecord) {
    QFile file(callRecord);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int reads = 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.contains("\"status\"") && line.contains("\"--json\""))
            ++reads;
    return reads;
}

}  // namespace

void TestBundle::copiedBundleReadsItsOwnServerEveryFiveSeconds() {
    QTemporaryDir place;
    const QString bundle = place.filePath("Phòng thi/bundle");
    QVERIFY(bundle_testing::layOutBundle(bundle));

    QProcess panel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("TALVIR_SIM_ROOT");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", place.path());
    environment.insert("XDG_RUNTIME_DIR", place.path());
    panel.setProcessEnvironment(environment);
    panel.start(bundle + "/proctyl_host", {});
    QVERIFY(panel.waitForStarted());

    const QString record = bundle + "/server/calls.jsonl";
    QTRY_VERIFY_WITH_TIMEOUT(statusReads(record) >= 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(statusReads(record) >= 2, 12000);
    QCOMPARE(panel.state(), QProcess::Running);
    panel.kill();
    panel.waitForFinished();
}

// Ended by SIGTERM (as a session's end or a service manager does) or SIGINT (Ctrl+C in a
// terminal), the panel ends as when its window is closed: the tool's readings still running are
// stopped with it instead of being left behind as orphans.
void TestBundle::aSignalEndsThePanelAsClosingItsWindowDoes_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestBundle::aSignalEndsThePanelAsClosingItsWindowDoes() {
    QFETCH(int, signal);
    QTemporaryDir place;
    const QString bundle = place.filePath("bundle");
    QVERIFY(bundle_testing::layOutBundle(bundle));
    faults::SimFolder sim;  // names itself to the tool through TALVIR_SIM_ROOT
    sim.writeScenario(R"({"doctor": {"delayMs": 600000}, "update --check": {"delayMs": 600000}})");

    QProcess panel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", place.path());
    environment.insert("XDG_RUNTIME_DIR", place.path());
    panel.setProcessEnvironment(environment);
    panel.start(bundle + "/proctyl_host", {});
    QVERIFY(panel.waitForStarted());
    const auto hung = [&] {
        return sim.runningTools("doctor --json") + sim.runningTools("update --check --json");
    };
    QTRY_COMPARE_WITH_TIMEOUT(hung().size(), 2, 20000);
    // Whatever the outcome, no run of the tool outlives the test.
    const auto reap = qScopeGuard([&] {
        for (qint64 pid : hung()) ::kill(pid_t(pid), SIGKILL);
    });

    QCOMPARE(::kill(pid_t(panel.processId()), signal), 0);
    QVERIFY(panel.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(hung().isEmpty(), 10000);
    QCOMPARE(panel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(panel.exitCode(), 0);
}

// An installation whose QML modules are gone (a qml folder deleted or never unpacked; here the
// bundle's qt.conf points the modules at a folder that does not exist): the panel cannot make its
// page and ends at once with exit code 1 and one line on standard error, rather than running on
// unseen and reading the status every 5 seconds.
void TestBundle::withoutItsQmlModulesThePanelEndsWithOneLine() {
    QTemporaryDir place;
    const QString bundle = place.filePath("bundle");
    QVERIFY(bundle_testing::layOutBundle(bundle));
    QFile configuration(bundle + "/qt.conf");
    QVERIFY(configuration.open(QIODevice::WriteOnly));
    configuration.write(
        "[Paths]\nPlugins = " + QLibraryInfo::path(QLibraryInfo::PluginsPath).toUtf8() +
        "\nQmlImports = " + bundle.toUtf8() + "/qml\n");
    configuration.close();
    faults::SimFolder sim;

    QProcess panel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", place.path());
    environment.insert("XDG_RUNTIME_DIR", place.path());
    panel.setProcessEnvironment(environment);
    panel.start(bundle + "/proctyl_host", {});
    QVERIFY(panel.waitForStarted());
    const bool ended = panel.waitForFinished(20000);
    if (!ended)
        panel.kill();
    QVERIFY2(ended, "the panel ran on without its page");
    QCOMPARE(panel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(panel.exitCode(), 1);
    const QByteArray error = panel.readAllStandardError();
    QVERIFY2(error.startsWith("Failed to create the main page: ") && error.count('\n') == 1 &&
                 error.endsWith('\n'),
             error.constData());
}

QTEST_GUILESS_MAIN(TestBundle)
