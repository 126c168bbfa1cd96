/*
 * Runs SystemHostCli against real processes and judges it by the results it returns and by what
 * the tool records. A fresh temporary folder per test links the two sides: a test may write
 * scenario.json there to shape the tool's answers, and callArguments reads the tool's calls back
 * from calls.jsonl. Children inherit the environment, so init must set the folder and PATH before
 * a tool is started. Two tests go through a state container as well, to check what a control does
 * around the runs.
 */
#include "tst_system_host_cli.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <stop_token>

#include "app/host_cli/cli_errors.h"
#include "app/host_cli/host_cli_provider.h"
#include "app/host_cli/process_run.h"
#include "app/host_cli/progress_file.h"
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

QString english() {
    return QStringLiteral("en");
}

// Blocks until the run's coroutine has finished and hands on its result or its exception. The
// default token belongs to no stop source, so such a run can't be stopped from outside.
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
        // Folders in /proc that are no process have no such files, and a process can end between
        // the listing and the open; both are skipped.
        if (!stat.open(QIODevice::ReadOnly) || !commandLine.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The program name stands in parentheses and may itself hold spaces or parentheses, so the
        // split starts after the last one. "42 (a b) S 7 ..." becomes "S 7 ...": fields[0] is the
        // state, fields[1] the parent's id.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // An empty read leaves a single empty field, which the size check rejects before fields[1]
        // is touched. The parent check keeps tools started by other processes, such as a test
        // running in parallel, out of the count.
        if (fields.size() > 1 && fields[1] == self && fields[0] != "Z" &&
            commandLine.readAll().contains("talvir-proctyl"))
            ++running;
    }
    return running;
}

}  // namespace

// Runs before each test and each data row, so neither a scenario nor a record of calls carries
// over from one to the next.
void TestSystemHostCli::init() {
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    qputenv("TALVIR_SIM_ROOT", root_->path().toUtf8());
    // Both switches may be left over, from the shell that started the tests or from an earlier
    // test: cleanup does not clear the refusal that refusedAdministratorPromptIsAFailure sets.
    qunsetenv("TALVIR_SIM_SCENARIO");
    qunsetenv("TALVIR_FAKE_POWERSHELL_REFUSE");
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", QByteArray(STAND_IN_BIN_DIR) + ':' + savedPath_);
}

void TestSystemHostCli::cleanup() {
    qputenv("PATH", savedPath_);
    // Deletes the folder with all it holds; a test that made it the working folder must have left
    // it by now.
    root_.reset();
}

// Replaces a file of that name in the root. The content is flushed when the file object goes out
// of scope, so a tool started after the return reads it whole. A failed QVERIFY leaves only this
// helper: the test is marked as failed, but its caller goes on.
void TestSystemHostCli::writeFile(const QString& name, const QByteArray& content) {
    QFile file(root_->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Gives one string per recorded call, in the order of the record: {"args": ["--lang", "en",
// "stop"]} becomes "--lang en stop". No record at all gives an empty list, which is how a test
// sees that the tool never started.
QStringList TestSystemHostCli::callArguments() {
    QFile file(root_->filePath("calls.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The newline that ends the last record leaves an empty piece after the split.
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
    // A log folder inside the root shows that the tool took its root from the environment set in
    // init.
    QVERIFY(status.logDir.startsWith(root_->path()));
}

void TestSystemHostCli::languageComesFirstOnEveryRun() {
    QString language = QStringLiteral("en");
    // The language is handed over as a function, captured by reference here, so the change between
    // the two runs shows whether it is asked anew for each run.
    SystemHostCli cli(simTool, [&language] { return language; });
    runTool(cli, {"status", "--json"});
    language = QStringLiteral("vi");
    runTool(cli, {"doctor", "--json"});
    QCOMPARE(callArguments(), (QStringList{"--lang en status --json", "--lang vi doctor --json"}));
}

// Nothing was put at this path in the fresh root. The failure must come as CliStartError, not as a
// result with a nonzero exit code, so that callers can tell a tool that never ran from one that
// failed.
void TestSystemHostCli::missingToolCannotBeStarted() {
    SystemHostCli cli(root_->filePath("server/bin/talvir-proctyl.exe"), english);
    QVERIFY(!cli.available());
    QElapsedTimer clock;
    clock.start();
    QVERIFY_THROWS_EXCEPTION(proctyl::CliStartError, runTool(cli, {"status", "--json"}));
    QVERIFY2(clock.elapsed() < 5000, "a program that cannot start must not wait out a timeout");
}

// A tool that ran and failed is no exception: run returns the exit code and the error text, and
// the caller decides what they mean.
void TestSystemHostCli::nonZeroExitIsReportedWithItsOutput() {
    writeFile(
        "scenario.json",
        R"({"status": {"exitCode": 1, "stdout": "{\"installed\": true}", "stderr": "Service broken"}})");
    SystemHostCli cli(simTool, english);
    const CliResult result = runTool(cli, {"status", "--json"});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.stderrText.trimmed(), QStringLiteral("Service broken"));
}

// The run itself succeeds, because run does not look into the text; the error comes from
// parseJsonObject, when the caller reads it as JSON.
void TestSystemHostCli::outputThatIsNotJson() {
    writeFile("scenario.json", R"({"status": {"exitCode": 0, "stdout": "Service not found"}})");
    SystemHostCli cli(simTool, english);
    const CliResult result = runTool(cli, {"status", "--json"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY_THROWS_EXCEPTION(proctyl::JsonSyntaxError,
                             proctyl::parseJsonObject(result.stdoutText, "status"));
}

void TestSystemHostCli::outputThatIsNotUtf8FailsTheRun() {
    // The byte ff occurs in no valid UTF-8 text, so the run must throw in spite of its exit code
    // 0.
    writeFile("scenario.json", R"({"status": {"exitCode": 0, "stdoutHex": "7b7dff"}})");
    SystemHostCli cli(simTool, english);
    QVERIFY_THROWS_EXCEPTION(proctyl::CliOutputEncodingError, runTool(cli, {"status", "--json"}));
}

void TestSystemHostCli::seventySevenThenZero() {
    // An array lists the answers call by call: the first stop ends with 77, the second is past the
    // end of the list and gets the usual 0. That run hands 77 back unchanged also shows that it
    // does not try again with elevation by itself.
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
    // The tool would take 60 seconds, so an end within the 10 seconds checked below can only come
    // from the stop.
    writeFile("scenario.json", R"({"status": {"delayMs": 60000}})");
    SystemHostCli cli(simTool, english);
    std::stop_source stop;
    if (stopAfterMs < 0)
        stop.request_stop();
    // The run goes as far as starting the process before it waits.
    QCoro::Task<CliResult> run = cli.run({"status", "--json"}, stop.get_token());
    if (stopAfterMs == 0) {
        stop.request_stop();
        // Sleeping instead of running an event loop is the point: the process must be gone through
        // request_stop alone, without help from a queued signal or a timer.
        QDeadlineTimer deadline(5000);
        while (runningTools() > 0 && !deadline.hasExpired()) QThread::msleep(10);
        QCOMPARE(runningTools(), 0);
    }
    // The timer fires inside the event loop that waitFor runs, when the tool has been going for
    // about 300 ms.
    if (stopAfterMs > 0)
        QTimer::singleShot(stopAfterMs, [&stop] { stop.request_stop(); });
    QElapsedTimer clock;
    clock.start();
    const CliResult result = testing_support::waitFor(std::move(run));
    QVERIFY(clock.elapsed() < 10000);
    // A stopped run still returns a result rather than throwing, and its exit code must not pass
    // for success.
    QVERIFY(result.exitCode != 0);
    if (stopAfterMs < 0)
        QCOMPARE(callArguments().size(), 0);
}

// Follows a control from the first status read to the effect: the plain stop is turned away for
// lack of rights, control repeats it through PowerShell, and the status is read again before it
// answers.
void TestSystemHostCli::elevatedControlThroughPowerShell() {
    writeFile("scenario.json", R"({"stop": {"needsAdmin": true}})");
    std::shared_ptr<proctyl::HostCli> cli = std::make_shared<SystemHostCli>(simTool, english);
    state::Container scoped(
        std::make_shared<state::QtScheduler>(),
        testing_support::withEnglish({proctyl::hostCliProvider.overrideWithValue(cli)}));
    auto watch = scoped.listen(proctyl::hostStatusProvider, [] {});
    // The first read is a real process, so its value arrives later, through the event loop that
    // QTRY_VERIFY keeps running.
    QTRY_VERIFY(scoped.read(proctyl::hostStatusProvider).hasValue());
    QVERIFY(scoped.read(proctyl::hostStatusProvider).value()->running);

    const auto message =
        testing_support::waitFor(scoped.notifier(proctyl::hostStatusProvider)->control("stop"));
    // control answers with a message for the user when it fails and with nothing when it succeeds.
    QVERIFY(!message.has_value());
    // The effect is already read back when control answers.
    QVERIFY(!scoped.read(proctyl::hostStatusProvider).value()->running);
    const QStringList calls = callArguments();
    QVERIFY(calls.contains("--lang en stop"));
    QCOMPARE(calls.count("--lang en stop"), 2);  // plain (77), then elevated
}

// PowerShell ends a single-quoted string at a typographic apostrophe as well as at a plain one, so
// either would cut an unescaped path short. Spaces would split a path that is not quoted, and the
// Vietnamese name adds letters outside ASCII.
void TestSystemHostCli::elevatedRunWithAQuoteAndSpacesInThePath_data() {
    QTest::addColumn<QString>("room");
    QTest::newRow("plain apostrophe") << QStringLiteral("Teachers' Room");
    QTest::newRow("typographic apostrophe") << QString::fromUtf8("Teacher’s Room");
    QTest::newRow("Vietnamese") << QString::fromUtf8("Phòng thi số 2");
}

void TestSystemHostCli::elevatedRunWithAQuoteAndSpacesInThePath() {
    QFETCH(QString, room);
    const QString folder = root_->filePath(room + "/server/bin");
    QVERIFY(QDir().mkpath(folder));
    const QString copy = folder + "/talvir-proctyl.exe";
    // QFile::copy keeps the permissions, so the copy can be executed like the original.
    QVERIFY(QFile::copy(simTool, copy));
    SystemHostCli cli(copy, english);
    const CliResult result = testing_support::waitFor(cli.runElevated({"enable"}));
    QCOMPARE(result.exitCode, 0);
    // Exactly one record, with its argument whole, shows that the quoted path reached the copy and
    // that it ran once.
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
    QVERIFY(message->contains("pressed Cancel"));
}

// What lies at the progress file's place. A pipe there held the window for good (the read waited
// for a writer on the UI thread); a link to a device, or a file far larger than any progress,
// filled the memory. Each is no progress file now, and the read never holds the UI thread.
void TestSystemHostCli::progressFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("kind");   // what is at the file's place
    QTest::addColumn<QString>("state");  // "" for no object, "!" for an error
    QTest::newRow("object") << QByteArray(R"({"state": "installing", "other": 1})") << "file"
                            << "installing";
    QTest::newRow("missing") << QByteArray() << "missing"
                             << "";
    // Text cut off in the middle, as a reader may find it while the file is being written, counts
    // as no progress yet and not as an error.
    QTest::newRow("half written") << QByteArray(R"({"state": "inst)") << "file"
                                  << "";
    QTest::newRow("not UTF-8") << QByteArray("{\"state\": \"\xff\"}") << "file"
                               << "";
    // This is valid JSON, but no object, and so the one row that must throw.
    QTest::newRow("array") << QByteArray("[]") << "file"
                           << "!";
    // The text around the padding is 28 bytes long, 26 before and 2 after, so this file has
    // exactly maxProgressFileBytes and is still read. The next row has one byte of padding more
    // and is ignored, although its JSON is just as valid.
    QTest::newRow("at the size limit")
        << QByteArray(R"({"state": "done", "pad": ")" +
                      QByteArray(proctyl::maxProgressFileBytes - 28, 'x') + R"("})")
        << "file"
        << "done";
    QTest::newRow("beyond the size limit")
        << QByteArray(R"({"state": "done", "pad": ")" +
                      QByteArray(proctyl::maxProgressFileBytes - 27, 'x') + R"("})")
        << "file"
        << "";
    QTest::newRow("a pipe") << QByteArray() << "fifo"
                            << "";
    QTest::newRow("a link to a device") << QByteArray() << "/dev/zero"
                                        << "";
    QTest::newRow("a link to a file") << QByteArray(R"({"state": "verifying"})") << "link"
                                      << "verifying";
    QTest::newRow("a folder") << QByteArray() << "folder"
                              << "";
}

// Puts the row's kind of thing at the file's place, then reads. The CLI is given the logs folder,
// while the file lies beside that folder, in its parent.
void TestSystemHostCli::progressFile() {
    QFETCH(QByteArray, content);
    QFETCH(QString, kind);
    QFETCH(QString, state);
    QVERIFY(QDir(root_->path()).mkpath("logs"));
    const QString place = root_->filePath("update-status.json");
    if (kind == "file") {
        writeFile("update-status.json", content);
        // Makes sure that the file has its full length; the two rows at the size limit differ by a
        // single byte.
        QCOMPARE(QFileInfo(place).size(), qint64(content.size()));
    } else if (kind == "fifo") {
        // Opening a pipe for reading normally blocks until a writer comes, and here none ever
        // does.
        QCOMPARE(::mkfifo(QFile::encodeName(place).constData(), 0600), 0);
    } else if (kind == "link") {
        writeFile("elsewhere.json", content);
        QVERIFY(QFile::link(root_->filePath("elsewhere.json"), place));
    } else if (kind == "folder") {
        QVERIFY(QDir(root_->path()).mkpath("update-status.json"));
    } else if (kind != "missing") {
        // For the remaining kinds the name is itself the link's target, such as /dev/zero, which
        // can be read without ever reaching an end.
        QVERIFY(QFile::link(kind, place));
    }
    SystemHostCli cli(simTool, english);
    const QString logDir = root_->filePath("logs");
    if (state == "!") {
        QVERIFY_THROWS_EXCEPTION(proctyl::JsonTypeError,
                                 testing_support::waitFor(cli.readUpdateStatus(logDir)));
        return;
    }
    const auto object = testing_support::waitFor(cli.readUpdateStatus(logDir));
    // An empty state in the row stands for no object, so the two must agree before the value is
    // compared.
    QCOMPARE(object.has_value(), !state.isEmpty());
    if (object)
        QCOMPARE(object->value("state").toString(), state);
}

// A status without a log folder (or with a relative one) names no progress file: a stale file in
// the working folder made a failed update show as installed.
void TestSystemHostCli::progressFileNeedsALogFolder_data() {
    QTest::addColumn<QString>("logDir");
    QTest::newRow("none") << "";
    QTest::newRow("relative") << "logs";
    QTest::newRow("relative with a parent") << "server/logs";
}

void TestSystemHostCli::progressFileNeedsALogFolder() {
    QFETCH(QString, logDir);
    QVERIFY(QDir(root_->path()).mkpath("server/logs"));
    // Both files are bait: from the root as working folder, "logs" would lead to the first and
    // "server/logs" to the second. Finding either would give an object and fail the test.
    writeFile("update-status.json", R"({"state": "done"})");
    writeFile("server/update-status.json", R"({"state": "done"})");
    // The old folder is captured here, before the change, and restored even when a failed check
    // returns early. Otherwise later tests would start in a folder that cleanup has deleted.
    const auto back = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    QVERIFY(QDir::setCurrent(root_->path()));
    SystemHostCli cli(simTool, english);
    QVERIFY(!testing_support::waitFor(cli.readUpdateStatus(logDir)));
}

// A tool that prints without end is stopped at the cap and its run fails with an error of its
// own; an answer just under the cap is read whole. PowerShell's output is capped alike.
void TestSystemHostCli::outputBeyondTheCapStopsTheRun_data() {
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("tooLarge");
    const QByteArray kib(1024, 'x');
    // The tool prints the 1024-byte block this many times, which comes to exactly the cap and must
    // still pass; one block more must fail.
    const int capKib = int(proctyl::maxRunOutputBytes / 1024);
    QTest::newRow("a status read just under the cap")
        << QByteArray(R"({"status": {"stdout": ")" + kib + R"(", "stdoutRepeat": )" +
                      QByteArray::number(capKib) + "}}")
        << QStringList{"status", "--json"} << false;
    QTest::newRow("a status read one KiB beyond")
        << QByteArray(R"({"status": {"stdout": ")" + kib + R"(", "stdoutRepeat": )" +
                      QByteArray::number(capKib + 1) + "}}")
        << QStringList{"status", "--json"} << true;
    // A billion blocks are about a terabyte, so this row ends in reasonable time only if the run
    // is cut off while the tool is still printing.
    QTest::newRow("a restart that never stops printing")
        << QByteArray(R"({"restart": {"stdout": ")" + kib + R"(", "stdoutRepeat": 1000000000}})")
        << QStringList{"restart"} << true;
    // Error output has to count too. One byte too many must give the error about size, not a
    // result with exit code 1.
    QTest::newRow("error output beyond the cap")
        << QByteArray(R"({"stop": {"stderr": ")" + QByteArray(proctyl::maxRunOutputBytes + 1, 'e') +
                      R"(", "exitCode": 1}})")
        << QStringList{"stop"} << true;
}

void TestSystemHostCli::outputBeyondTheCapStopsTheRun() {
    QFETCH(QByteArray, scenario);
    QFETCH(QStringList, arguments);
    QFETCH(bool, tooLarge);
    writeFile("scenario.json", scenario);
    SystemHostCli cli(simTool, english);
    if (!tooLarge) {
        const CliResult result = runTool(cli, arguments);
        QCOMPARE(result.exitCode, 0);
        // The output is plain ASCII, one character per byte, so the length of the text can be
        // compared with the cap in bytes.
        QCOMPARE(result.stdoutText.size(), proctyl::maxRunOutputBytes);
        return;
    }
    QVERIFY_THROWS_EXCEPTION(proctyl::CliOutputTooLargeError, runTool(cli, arguments));
    // The error may reach the caller a moment before the process has gone from /proc, hence the
    // repeated check.
    QTRY_COMPARE(runningTools(), 0);
}

// Started by name, a "powershell" in the current folder would run at the moment of elevation when
// PATH names that folder ("." or an empty entry); only the one in an absolute folder runs, and
// the elevated tool runs in its own folder, not in the panel's.
void TestSystemHostCli::elevatedRunStartsNoPlantedPowerShell() {
    const QString downloads = root_->filePath("Downloads");
    QVERIFY(QDir().mkpath(downloads));
    const QString planted = downloads + "/powershell";
    {
        QFile program(planted);
        QVERIFY(program.open(QIODevice::WriteOnly));
        // If it runs, the script leaves a file named after itself with ".ran" added, which is
        // looked for after the elevated run.
        program.write("#!/bin/sh\ntouch \"$0.ran\"\nexit 0\n");
    }
    // Without the right to execute, a search of PATH would pass the script over and the test would
    // prove nothing.
    QVERIFY(QFile::setPermissions(planted, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("PATH", ".::" + QByteArray(STAND_IN_BIN_DIR) + ':' + savedPath_);
    const auto back = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    QVERIFY(QDir::setCurrent(downloads));

    const QString folder = root_->filePath("server/bin");
    QVERIFY(QDir().mkpath(folder));
    const QString tool = folder + "/talvir-proctyl.exe";
    QVERIFY(QFile::copy(simTool, tool));
    SystemHostCli cli(tool, english);
    const CliResult result = testing_support::waitFor(cli.runElevated({"enable"}));
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(!QFile::exists(planted + ".ran"), "the planted powershell ran");
    QCOMPARE(callArguments(), QStringList{"--lang en enable"});
    QFile calls(root_->filePath("calls.jsonl"));
    QVERIFY(calls.open(QIODevice::ReadOnly));
    // The comparison above has shown that there is a single record, so the first line is the
    // elevated call.
    const QJsonObject call = QJsonDocument::fromJson(calls.readLine()).object();
    QCOMPARE(call.value("elevated").toBool(), true);
    QCOMPARE(call.value("cwd").toString(), folder);
}

// A main without a GUI still provides the event loop that processes and timers need, and it runs
// without a display.
QTEST_GUILESS_MAIN(TestSystemHostCli)
