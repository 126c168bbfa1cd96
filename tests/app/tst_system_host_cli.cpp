#include "tst_system_host_cli.h"

#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimer>
#include <stop_token>

#include "app/host_cli/cli_errors.h"
#include "app/host_cli/host_cli_language.h"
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

CliResult runTool(SystemHostCli& cli, const QStringList& arguments, std::stop_token stop = {}) {
    return testing_support::waitFor(cli.run(arguments, stop));
}

}  // namespace

void TestSystemHostCli::init() {
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    qputenv("TALVIR_SIM_ROOT", root_->path().toUtf8());
    qunsetenv("TALVIR_SIM_SCENARIO");
    qunsetenv("TALVIR_FAKE_POWERSHELL_REFUSE");
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", QByteArray(STAND_IN_BIN_DIR) + ':' + savedPath_);
    proctyl::setHostCliLanguage(QStringLiteral("en"));
}

void TestSystemHostCli::cleanup() {
    qputenv("PATH", savedPath_);
    root_.reset();
}

void TestSystemHostCli::writeFile(const QString& name, const QByteArray& content) {
    QFile file(root_->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList TestSystemHostCli::callArguments() {
    QFile file(root_->filePath("calls.jsonl"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty()) continue;
        QStringList arguments;
        for (const auto& value : QJsonDocument::fromJson(line).object().value("args").toArray())
            arguments << value.toString();
        lines << arguments.join(' ');
    }
    return lines;
}

void TestSystemHostCli::statusOfTheDefaultServer() {
    SystemHostCli cli(simTool);
    QVERIFY(cli.available());
    const CliResult result = runTool(cli, {"status", "--json"});
    QCOMPARE(result.exitCode, 0);
    const auto status = proctyl::HostStatus::fromJson(proctyl::parseJsonObject(result.stdoutText, "status"));
    QVERIFY(status.installed && status.running && status.responding);
    QCOMPARE(status.port, 8080);
    QVERIFY(status.logDir.startsWith(root_->path()));
}

void TestSystemHostCli::languageComesFirstOnEveryRun() {
    SystemHostCli cli(simTool);
    runTool(cli, {"status", "--json"});
    proctyl::setHostCliLanguage(QStringLiteral("vi"));
    runTool(cli, {"doctor", "--json"});
    QCOMPARE(callArguments(), (QStringList{"--lang en status --json", "--lang vi doctor --json"}));
}

void TestSystemHostCli::missingToolCannotBeStarted() {
    SystemHostCli cli(root_->filePath("server/bin/talvir-proctyl.exe"));
    QVERIFY(!cli.available());
    QElapsedTimer clock;
    clock.start();
    QVERIFY_THROWS_EXCEPTION(proctyl::CliStartError, runTool(cli, {"status", "--json"}));
    QVERIFY2(clock.elapsed() < 5000, "a program that cannot start must not wait out a timeout");
}

void TestSystemHostCli::nonZeroExitIsReportedWithItsOutput() {
    writeFile("scenario.json",
              R"({"status": {"exitCode": 1, "stdout": "{\"installed\": true}", "stderr": "Service broken"}})");
    SystemHostCli cli(simTool);
    const CliResult result = runTool(cli, {"status", "--json"});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.stderrText.trimmed(), QStringLiteral("Service broken"));
}

void TestSystemHostCli::outputThatIsNotJson() {
    writeFile("scenario.json", R"({"status": {"exitCode": 0, "stdout": "Service not found"}})");
    SystemHostCli cli(simTool);
    const CliResult result = runTool(cli, {"status", "--json"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY_THROWS_EXCEPTION(proctyl::JsonSyntaxError, proctyl::parseJsonObject(result.stdoutText, "status"));
}

void TestSystemHostCli::outputThatIsNotUtf8FailsTheRun() {
    writeFile("scenario.json", R"({"status": {"exitCode": 0, "stdoutHex": "7b7dff"}})");
    SystemHostCli cli(simTool);
    QVERIFY_THROWS_EXCEPTION(proctyl::CliOutputEncodingError, runTool(cli, {"status", "--json"}));
}

void TestSystemHostCli::seventySevenThenZero() {
    writeFile("scenario.json", R"({"stop": [{"exitCode": 77}]})");
    SystemHostCli cli(simTool);
    QCOMPARE(runTool(cli, {"stop"}).exitCode, 77);
    QCOMPARE(runTool(cli, {"stop"}).exitCode, 0);
}

void TestSystemHostCli::stopRequestKillsAHungTool() {
    writeFile("scenario.json", R"({"status": {"delayMs": 60000}})");
    SystemHostCli cli(simTool);
    std::stop_source stop;
    QTimer::singleShot(300, [&stop] { stop.request_stop(); });
    QElapsedTimer clock;
    clock.start();
    const CliResult result = runTool(cli, {"status", "--json"}, stop.get_token());
    QVERIFY(clock.elapsed() < 10000);
    QVERIFY(result.exitCode != 0);
}

void TestSystemHostCli::elevatedControlThroughPowerShell() {
    writeFile("scenario.json", R"({"stop": {"needsAdmin": true}})");
    std::shared_ptr<proctyl::HostCli> cli = std::make_shared<SystemHostCli>(simTool);
    state::Container scoped(std::make_shared<state::QtScheduler>(),
                            testing_support::withEnglish({proctyl::hostCliProvider.overrideWithValue(cli)}));
    auto watch = scoped.listen(proctyl::hostStatusProvider, [] {});
    QTRY_VERIFY(scoped.read(proctyl::hostStatusProvider).hasValue());
    QVERIFY(scoped.read(proctyl::hostStatusProvider).value()->running);

    const auto message = testing_support::waitFor(scoped.notifier(proctyl::hostStatusProvider)->control("stop"));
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
    QTest::newRow("typographic apostrophe") << QString::fromUtf8("Teacher’s Room");
    QTest::newRow("Vietnamese") << QString::fromUtf8("Phòng thi số 2");
}

void TestSystemHostCli::elevatedRunWithAQuoteAndSpacesInThePath() {
    QFETCH(QString, room);
    const QString folder = root_->filePath(room + "/server/bin");
    QVERIFY(QDir().mkpath(folder));
    const QString copy = folder + "/talvir-proctyl.exe";
    QVERIFY(QFile::copy(simTool, copy));
    SystemHostCli cli(copy);
    const CliResult result = testing_support::waitFor(cli.runElevated({"enable"}));
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(callArguments(), QStringList{"--lang en enable"});
}

void TestSystemHostCli::refusedAdministratorPromptIsAFailure() {
    writeFile("scenario.json", R"({"restart": {"needsAdmin": true}})");
    qputenv("TALVIR_FAKE_POWERSHELL_REFUSE", "1");
    std::shared_ptr<proctyl::HostCli> cli = std::make_shared<SystemHostCli>(simTool);
    state::Container container(std::make_shared<state::QtScheduler>(),
                               testing_support::withEnglish({proctyl::hostCliProvider.overrideWithValue(cli)}));
    auto watch = container.listen(proctyl::hostStatusProvider, [] {});
    QTRY_VERIFY(container.read(proctyl::hostStatusProvider).hasValue());
    const auto message = testing_support::waitFor(container.notifier(proctyl::hostStatusProvider)->control("restart"));
    QVERIFY(message.has_value());
    QVERIFY(message->contains("pressed Cancel"));
}

void TestSystemHostCli::progressFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("state");  // "" for no object, "!" for an error
    QTest::newRow("object") << QByteArray(R"({"state": "installing", "other": 1})") << true << "installing";
    QTest::newRow("missing") << QByteArray() << false << "";
    QTest::newRow("half written") << QByteArray(R"({"state": "inst)") << true << "";
    QTest::newRow("not UTF-8") << QByteArray("{\"state\": \"\xff\"}") << true << "";
    QTest::newRow("array") << QByteArray("[]") << true << "!";
}

void TestSystemHostCli::progressFile() {
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, state);
    QVERIFY(QDir(root_->path()).mkpath("logs"));
    if (exists) writeFile("update-status.json", content);
    SystemHostCli cli(simTool);
    const QString logDir = root_->filePath("logs");
    if (state == "!") {
        QVERIFY_THROWS_EXCEPTION(proctyl::JsonTypeError, cli.readUpdateStatus(logDir));
        return;
    }
    const auto object = cli.readUpdateStatus(logDir);
    QCOMPARE(object.has_value(), !state.isEmpty());
    if (object) QCOMPARE(object->value("state").toString(), state);
}

QTEST_GUILESS_MAIN(TestSystemHostCli)
