/*
 * Runs SystemHostCli commands, plain and elevated, and checks the exit code, output, exceptions
 * and side effects. init gives each test row a new temporary folder and names it in the
 * environment the child processes inherit. A test scripts the tool's answers by writing
 * scenario.json there before the run, and callArguments reads back from calls.jsonl what was
 * really called. The two tests of control go one layer higher, through the status provider in a
 * state container.
 */
#include "tst_system_host_cli.h"

#include <unistd.h>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <stop_token>

#include "app/host_cli/cli_errors.h"
#include "app/host_cli/host_cli_provider.h"
#include "app/host_cli/system_host_cli.h"
#include "app/host_controller/host_status_controller.h"
#include "app/json/json_text.h"
#include "state/container.h"
#include "support/language_overrides.h"
#include "support/wait_for.h"

// Real child processes of the simulated host tool (SIM_TOOL_PATH) and, for elevated runs, of the
// stand-in PowerShell (STAND_IN_BIN_DIR) put first on PATH.

using proctyl::CliResult;
using proctyl::SystemHostCli;

namespace {

const QString simTool = QStringLiteral(SIM_TOOL_PATH);

// Passed as a function because the client asks for the language again on each run.
QString english() {
    return QStringLiteral("en");
}

// Blocks until the coroutine ends, and lets its exception through to the caller, which the tests
// of failing runs rely on. The default token has no stop source, so such a run is never asked to
// stop.
CliResult runTool(SystemHostCli& cli, const QStringList& arguments, std::stop_token stop = {}) {
    return testing_support::waitFor(cli.run(arguments, stop));
}

// Children of this process that are a simulated tool still running (not ended, not a zombie).
int runningTools() {
    int running = 0;
    const QByteArray self = QByteArray::number(qint64(::getpid()));
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
        // A process can end between the listing and these opens; it is then no longer running and
        // is passed over.
        if (!stat.open(QIODevice::ReadOnly) || !commandLine.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The command name stands in parentheses and may itself hold spaces or a ')', so the split
        // begins after the last one: "12 (a b) S 7 ..." gives "S" as fields[0], the state, and "7"
        // as fields[1], the parent.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1] == self && fields[0] != "Z" &&
            commandLine.readAll().contains("talvir-proctyl"))
            ++running;
    }
    return running;
}

}  // namespace

// Qt Test calls this before each test function and each of its data rows, so no scenario or call
// record carries over.
void TestSystemHostCli::init() {
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    qputenv("TALVIR_SIM_ROOT", root_->path().toUtf8());
    // Clears what the calling shell or an earlier test set; cleanup leaves the refusal variable in
    // place, so the next test depends on this.
    qunsetenv("TALVIR_SIM_SCENARIO");
    qunsetenv("TALVIR_FAKE_POWERSHELL_REFUSE");
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", QByteArray(STAND_IN_BIN_DIR) + ':' + savedPath_);
}

void TestSystemHostCli::cleanup() {
    qputenv("PATH", savedPath_);
    root_.reset();
}

void TestSystemHostCli::writeFile(const QString& name, const QByteArray& content) {
    QFile file(root_->filePath(name));
    // A failed check here returns only from this helper; the calling test goes on with the failure
    // recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed when it goes out of scope, so a tool started after this call
    // reads the full content.
    file.write(content);
}

// Gives one string for each recorded call, in order: a line {"args": ["--lang", "en", "stop"]}
// becomes "--lang en stop".
QStringList TestSystemHostCli::callArguments() {
    QFile file(root_->filePath("calls.jsonl"));
    // No record means that no call was made, which the "before the run" row counts on.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The newline after the last record leaves an empty piece at the end of the split.
        if (line.isEmpty())
            continue;
        QStringList arguments;
        for (const auto& value : QJsonDocument::fromJson(line).object().value("args").toArray())
            arguments << value.toString();
        lines << arguments.join(' ');
    }
    return lines;
}

void TestSystemHostCli::statusOfTheDefaultServer() {
    SystemHostCli cli(simTool, english);
    QVERIFY(cli.available());
    const CliResult result = runTool(cli, {"status", "--json"});
    QCOMPARE(result.exitCode, 0);
    const auto status =
        proctyl::HostStatus::fromJson(proctyl::parseJsonObject(result.stdoutText, "status"));
    QVERIFY(status.installed && status.running && status.responding);
    QCOMPARE(status.port, 8080);
    // A log folder under the temporary folder shows that the tool took its root from the
    // environment set in init.
    QVERIFY(status.logDir.startsWith(root_->path()));
}

void TestSystemHostCli::languageComesFirstOnEveryRun() {
    QString language = QStringLiteral("en");
    SystemHostCli cli(simTool, [&language] { return language; });
    runTool(cli, {"status", "--json"});
    // Changed between two runs of the same client, so a language read once at construction would
    // fail the comparison.
    language = QStringLiteral("vi");
    runTool(cli, {"doctor", "--json"});
    QCOMPARE(callArguments(), (QStringList{"--lang en status --json", "--lang vi doctor --json"}));
}

void TestSystemHostCli::missingToolCannotBeStarted() {
    SystemHostCli cli(root_->filePath("server/bin/talvir-proctyl.exe"), english);
    QVERIFY(!cli.available());
    QElapsedTimer clock;
    clock.start();
    QVERIFY_THROWS_EXCEPTION(proctyl::CliStartError, runTool(cli, {"status", "--json"}));
    QVERIFY2(clock.elapsed() < 5000, "a program that cannot start must not wait out a timeout");
}

void TestSystemHostCli::nonZeroExitIsReportedWithItsOutput() {
    writeFile(
        "scenario.json",
        R"({"status": {"exitCode": 1, "stdout": "{\"installed\": true}", "stderr": "Service broken"}})");
    SystemHostCli cli(simTool, english);
    const CliResult result = runTool(cli, {"status", "--json"});
    // A non-zero exit comes back as a result and is not thrown; only a failed start or undecodable
    // output throws in these tests.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.stderrText.trimmed(), QStringLiteral("Service broken"));
}

void TestSystemHostCli::outputThatIsNotJson() {
    writeFile("scenario.json", R"({"status": {"exitCode": 0, "stdout": "Service not found"}})");
    SystemHostCli cli(simTool, english);
    const CliResult result = runTool(cli, {"status", "--json"});
    // The run itself succeeds, as it does not look into the text; the error comes from
    // parseJsonObject.
    QCOMPARE(result.exitCode, 0);
    QVERIFY_THROWS_EXCEPTION(proctyl::JsonSyntaxError,
                             proctyl::parseJsonObject(result.stdoutText, "status"));
}

void TestSystemHostCli::outputThatIsNotUtf8FailsTheRun() {
    // Given in hex because the byte ff occurs in no valid UTF-8 text and so could not stand in the
    // scenario as a string.
    writeFile("scenario.json", R"({"status": {"exitCode": 0, "stdoutHex": "7b7dff"}})");
    SystemHostCli cli(simTool, english);
    QVERIFY_THROWS_EXCEPTION(proctyl::CliOutputEncodingError, runTool(cli, {"status", "--json"}));
}

void TestSystemHostCli::seventySevenThenZero() {
    // A list scripts successive calls: the first stop takes the 77, the second finds the list used
    // up and exits with 0.
    writeFile("scenario.json", R"({"stop": [{"exitCode": 77}]})");
    SystemHostCli cli(simTool, english);
    QCOMPARE(runTool(cli, {"stop"}).exitCode, 77);
    QCOMPARE(runTool(cli, {"stop"}).exitCode, 0);
}

// However early the stop comes, the tool does not go on running: also when it comes as soon as
// the process is started and no event is handled after it (the panel closing at that moment),
// and before the run begins, when the tool is not started at all.
void TestSystemHostCli::stopRequestKillsAHungTool_data() {
    QTest::addColumn<int>("stopAfterMs");  // -1: before the run, 0: as soon as it is started
    QTest::newRow("while it runs") << 300;
    QTest::newRow("as soon as it is started") << 0;
    QTest::newRow("before the run") << -1;
}

void TestSystemHostCli::stopRequestKillsAHungTool() {
    QFETCH(int, stopAfterMs);
    // The delay of 60 s is far above the 10 s limit below, so a run that merely waited for the
    // tool would fail.
    writeFile("scenario.json", R"({"status": {"delayMs": 60000}})");
    SystemHostCli cli(simTool, english);
    std::stop_source stop;
    if (stopAfterMs < 0)
        stop.request_stop();
    // The run goes as far as starting the process before it waits.
    QCoro::Task<CliResult> run = cli.run({"status", "--json"}, stop.get_token());
    if (stopAfterMs == 0) {
        stop.request_stop();
        // Sleeps instead of running the event loop, so the kill must come from request_stop
        // itself. A killed child may stay a zombie until events are handled, which is why
        // runningTools leaves zombies out.
        QDeadlineTimer deadline(5000);
        while (runningTools() > 0 && !deadline.hasExpired()) QThread::msleep(10);
        QCOMPARE(runningTools(), 0);
    }
    // This timer fires only once waitFor below runs the event loop, so the stop arrives in the
    // middle of the wait.
    if (stopAfterMs > 0)
        QTimer::singleShot(stopAfterMs, [&stop] { stop.request_stop(); });
    QElapsedTimer clock;
    clock.start();
    const CliResult result = testing_support::waitFor(std::move(run));
    QVERIFY(clock.elapsed() < 10000);
    // A stopped run also ends with a result, even when the tool was never started.
    QVERIFY(result.exitCode != 0);
    if (stopAfterMs < 0)
        QCOMPARE(callArguments().size(), 0);
}

void TestSystemHostCli::elevatedControlThroughPowerShell() {
    writeFile("scenario.json", R"({"stop": {"needsAdmin": true}})");
    std::shared_ptr<proctyl::HostCli> cli = std::make_shared<SystemHostCli>(simTool, english);
    state::Container scoped(
        std::make_shared<state::QtScheduler>(),
        testing_support::withEnglish({proctyl::hostCliProvider.overrideWithValue(cli)}));
    auto watch = scoped.listen(proctyl::hostStatusProvider, [] {});
    // The first status arrives asynchronously; the value must be there before the next line
    // dereferences it.
    QTRY_VERIFY(scoped.read(proctyl::hostStatusProvider).hasValue());
    QVERIFY(scoped.read(proctyl::hostStatusProvider).value()->running);

    const auto message =
        testing_support::waitFor(scoped.notifier(proctyl::hostStatusProvider)->control("stop"));
    // An empty message means success; a failure carries the text for the user.
    QVERIFY(!message.has_value());
    // The effect is already read back when control answers.
    QVERIFY(!scoped.read(proctyl::hostStatusProvider).value()->running);
    const QStringList calls = callArguments();
    QVERIFY(calls.contains("--lang en stop"));
    QCOMPARE(calls.count("--lang en stop"), 2);  // plain (77), then elevated
}

void TestSystemHostCli::elevatedRunWithAQuoteAndSpacesInThePath_data() {
    QTest::addColumn<QString>("room");
    QTest::newRow("plain apostrophe") << QStringLiteral("Teachers' Room");
    // PowerShell also takes typographic single quotes as string delimiters, so escaping only the
    // plain apostrophe would break this path.
    QTest::newRow("typographic apostrophe") << QString::fromUtf8("Teacher’s Room");
    QTest::newRow("Vietnamese") << QString::fromUtf8("Phòng thi số 2");
}

void TestSystemHostCli::elevatedRunWithAQuoteAndSpacesInThePath() {
    QFETCH(QString, room);
    const QString folder = root_->filePath(room + "/server/bin");
    QVERIFY(QDir().mkpath(folder));
    const QString copy = folder + "/talvir-proctyl.exe";
    // QFile::copy carries the permissions over, so the copy can be executed.
    QVERIFY(QFile::copy(simTool, copy));
    SystemHostCli cli(copy, english);
    const CliResult result = testing_support::waitFor(cli.runElevated({"enable"}));
    QCOMPARE(result.exitCode, 0);
    // The call is recorded in the temporary root, not beside the copy, since TALVIR_SIM_ROOT still
    // applies to the elevated run.
    QCOMPARE(callArguments(), QStringList{"--lang en enable"});
}

void TestSystemHostCli::refusedAdministratorPromptIsAFailure() {
    writeFile("scenario.json", R"({"restart": {"needsAdmin": true}})");
    qputenv("TALVIR_FAKE_POWERSHELL_REFUSE", "1");
    std::shared_ptr<proctyl::HostCli> cli = std::make_shared<SystemHostCli>(simTool, english);
    state::Container container(
        std::make_shared<state::QtScheduler>(),
        testing_support::withEnglish({proctyl::hostCliProvider.overrideWithValue(cli)}));
    auto watch = container.listen(proctyl::hostStatusProvider, [] {});
    QTRY_VERIFY(container.read(proctyl::hostStatusProvider).hasValue());
    const auto message = testing_support::waitFor(
        container.notifier(proctyl::hostStatusProvider)->control("restart"));
    QVERIFY(message.has_value());
    // The wording tells a refused prompt from other failures of the restart.
    QVERIFY(message->contains("pressed Cancel"));
}

void TestSystemHostCli::progressFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("state");  // "" for no object, "!" for an error
    QTest::newRow("object") << QByteArray(R"({"state": "installing", "other": 1})") << true
                            << "installing";
    QTest::newRow("missing") << QByteArray() << false << "";
    // A reader can meet the file in the middle of a write, so broken JSON counts as no object yet,
    // whereas a complete value of the wrong type is an error.
    QTest::newRow("half written") << QByteArray(R"({"state": "inst)") << true << "";
    QTest::newRow("not UTF-8") << QByteArray("{\"state\": \"\xff\"}") << true << "";
    QTest::newRow("array") << QByteArray("[]") << true << "!";
}

void TestSystemHostCli::progressFile() {
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, state);
    QVERIFY(QDir(root_->path()).mkpath("logs"));
    // Written beside the logs folder, not in it: readUpdateStatus is given the log folder and
    // finds the file in its parent.
    if (exists)
        writeFile("update-status.json", content);
    SystemHostCli cli(simTool, english);
    const QString logDir = root_->filePath("logs");
    if (state == "!") {
        QVERIFY_THROWS_EXCEPTION(proctyl::JsonTypeError, cli.readUpdateStatus(logDir));
        return;
    }
    const auto object = cli.readUpdateStatus(logDir);
    // Only the "object" row has a state to expect here; the other rows that get this far must give
    // no object.
    QCOMPARE(object.has_value(), !state.isEmpty());
    if (object)
        QCOMPARE(object->value("state").toString(), state);
}

// Needs no display, yet still provides the event loop that child processes and timers depend on.
QTEST_GUILESS_MAIN(TestSystemHostCli)
