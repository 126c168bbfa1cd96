/*
 * Runs the simulated tool as a child process and checks that a scenario file decides what a run
 * prints, how it ends and when it answers. Each test body makes its own SimRoot, writes a scenario
 * into it, runs the tool and compares the ToolRun with what was scripted. The tool's state stays
 * in that folder between runs, so a later status shows through "running" whether a stop really
 * took place. Where status itself is scripted as an array, each status run uses up an entry, so
 * the order of the runs is part of those tests.
 */
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSet>
#include <QSysInfo>
#include <QTest>
#include <memory>
#include <vector>

#include "sim_root.h"

namespace {

// The same arguments that SimRoot::status() passes. Tests use this list when they need the exit
// code or the raw bytes, which the decoded object does not carry.
const QStringList statusEn{"--lang", "en", "status", "--json"};

}  // namespace

// Qt Test runs the private slots as tests and takes the rows of a slot from the one with the same
// name plus _data, so such a pair must be renamed together.
class TestSimScenario : public QObject {
    Q_OBJECT

private slots:
    void arrayIsConsumedInOrder();
    void answerReplacesTheCommand_data();
    void answerReplacesTheCommand();
    void hugeOutput();
    void needsAdmin_data();
    void needsAdmin();
    void killedAfterOutput();
    void delayComesFirst();
    void waitForHoldsTheRunUntilItsFileIsThere();
    void scenarioPathFromEnvironment();
    void newScenarioStartsOver();
    void overlappingRunsTakeEachAnswerOnce();
    void lockFileLeftByAKilledRunHoldsNoRunUp_data();
    void lockFileLeftByAKilledRunHoldsNoRunUp();
    void unusableScenario_data();
    void unusableScenario();
};

void TestSimScenario::arrayIsConsumedInOrder() {
    const SimRoot root;
    root.write("scenario.json", R"({
        "status": [{"exitCode": 77}, {"stdout": "not json", "exitCode": 0}, {"delayMs": 1}],
        "stop": [{"exitCode": 5}]
    })");
    QCOMPARE(root.run(statusEn).exitCode, 77);
    QCOMPARE(root.run({"--lang", "en", "stop"}).exitCode, 5);  // keys count apart
    const ToolRun second = root.run(statusEn);
    QCOMPARE(second.exitCode, 0);
    QCOMPARE(second.out, "not json");
    QCOMPARE(root.run(statusEn).json().value("version"), "1.4.2");  // delayed, then normal
    QCOMPARE(root.run(statusEn).json().value("version"), "1.4.2");  // used up: normal
    QCOMPARE(root.run({"--lang", "en", "stop"}).exitCode, 0);
    // The second stop found its one-entry array used up and did its real work, so the server now
    // reads as stopped.
    QCOMPARE(root.status().value("running"), false);
}

void TestSimScenario::answerReplacesTheCommand_data() {
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    QTest::newRow("exit code alone")
        << QByteArray(R"({"stop": {"exitCode": 3}})") << 3 << QByteArray() << QByteArray();
    QTest::newRow("stdout verbatim, no newline added")
        << QByteArray(R"({"stop": {"stdout": "{\"a\": 1}"}})") << 0 << QByteArray("{\"a\": 1}")
        << QByteArray();
    QTest::newRow("stderr verbatim")
        << QByteArray(R"({"stop": {"stderr": "Lỗi\n", "exitCode": 1}})") << 1 << QByteArray()
        << QByteArray("Lỗi\n");
    // c3 opens a two-byte UTF-8 sequence but 28 cannot continue it, and ff never occurs in UTF-8.
    // JSON text cannot carry such bytes, hence the hex field; the spaces between the pairs are
    // skipped.
    QTest::newRow("invalid UTF-8 as hex")
        << QByteArray(R"({"stop": {"stdoutHex": "7b 22 61 22 3a 22 c3 28 ff 22 7d"}})") << 0
        << QByteArray("{\"a\":\"\xc3\x28\xff\"}") << QByteArray();
    // One round is two text bytes plus two hex bytes, and three rounds make 12. The length is
    // given because the zero byte would otherwise end the string, and the literal is split because
    // \xfe followed by "ab" would be read as one longer hex escape.
    QTest::newRow("text, then hex bytes, repeated")
        << QByteArray(R"({"stop": {"stdout": "ab", "stdoutHex": "00FE", "stdoutRepeat": 3}})") << 0
        << QByteArray(
               "ab\x00\xfe"
               "ab\x00\xfe"
               "ab\x00\xfe",
               12)
        << QByteArray();
    // Zero is a valid count: nothing is printed, the run still ends with 0, and the command is
    // still replaced.
    QTest::newRow("repeated zero times")
        << QByteArray(R"({"stop": {"stdout": "x", "stdoutRepeat": 0}})") << 0 << QByteArray()
        << QByteArray();
}

void TestSimScenario::answerReplacesTheCommand() {
    QFETCH(QByteArray, scenario);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    const SimRoot root;
    root.write("scenario.json", scenario);
    for (int i = 0; i < 2; ++i) {  // a single answer applies to every run
        const ToolRun run = root.run({"--lang", "en", "stop"});
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, err);
    }
    QCOMPARE(root.status().value("running"), true);  // the stop did not happen
}

void TestSimScenario::hugeOutput() {
    const SimRoot root;
    const QByteArray line(1023, 'x');
    // Inside the raw string \n stays a JSON escape and decodes to one byte, so a line is 1023 + 1
    // = 1024 bytes and 8192 of them make 8,388,608. If newlines were widened to \r\n on the way,
    // the size would be 8192 bytes larger.
    root.write("scenario.json",
               R"({"doctor": {"stdout": ")" + line + R"(\n", "stdoutRepeat": 8192}})");
    const ToolRun run = root.run({"--lang", "en", "doctor", "--json"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.size(), 8192 * 1024);
    QCOMPARE(run.out.count('\n'), 8192);
}

void TestSimScenario::needsAdmin_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("elevated");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("running");
    QTest::newRow("plain run") << "en" << false << 77 << "administrator" << true;
    QTest::newRow("plain run, Vietnamese") << "vi" << false << 77 << "quyền quản trị" << true;
    QTest::newRow("elevated run works") << "en" << true << 0 << "" << false;
}

void TestSimScenario::needsAdmin() {
    QFETCH(QString, lang);
    QFETCH(bool, elevated);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(bool, running);

    const SimRoot root;
    root.write("scenario.json", R"({"stop": {"needsAdmin": true}})");
    QProcessEnvironment env = root.environment();
    if (elevated) {
        // Set on this copy of the environment only, so the status at the end of the test runs
        // without it.
        env.insert("TALVIR_SIM_ELEVATED", "1");
    }
    const ToolRun run = root.run({"--lang", lang, "stop"}, env);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.errText().contains(message), qPrintable(run.errText()));
    // Every string contains the empty one, so the check above says nothing for the elevated row.
    // This one demands an empty stderr there and some text in the refused rows.
    QCOMPARE(run.err.isEmpty(), message.isEmpty());
    QCOMPARE(root.status().value("running"), running);
}

void TestSimScenario::killedAfterOutput() {
    const SimRoot root;
    root.write("scenario.json",
               R"({"status": {"stdout": "{\"installed\": tr", "killAfterStdout": true}})");
    const ToolRun run = root.run(statusEn);
    QCOMPARE(run.exitStatus, QProcess::CrashExit);
    // The cut-off text must arrive whole, so it has to leave the process before the kill. The exit
    // code is not compared, as QProcess gives it no meaning after a crash.
    QCOMPARE(run.out, "{\"installed\": tr");

    // Alone, it cuts the normal output off at its end.
    root.write("scenario.json", R"({"stop": {"killAfterStdout": true}})");
    QCOMPARE(root.run({"--lang", "en", "stop"}).exitStatus, QProcess::CrashExit);
    // The kill came after the stop had saved its change. This status answers normally because the
    // new scenario no longer has a "status" key.
    QCOMPARE(root.status().value("running"), false);
}

void TestSimScenario::delayComesFirst() {
    const SimRoot root;
    root.write("scenario.json", R"({"stop": {"delayMs": 150, "needsAdmin": true}})");
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(root.run({"--lang", "en", "stop"}).exitCode, 77);
    // The time includes starting the process, so only a lower bound can be checked. The refused
    // run had to wait as well.
    QVERIFY(timer.elapsed() >= 150);
}

void TestSimScenario::waitForHoldsTheRunUntilItsFileIsThere() {
    const SimRoot root;
    root.write("scenario.json", R"({"status": {"waitFor": "release"}})");
    QProcess process;
    // Started without waiting for its end: run() would block here, since the file that releases
    // the process is written further down.
    root.start(process, statusEn);
    QVERIFY(process.waitForStarted());
    QVERIFY(!process.waitForFinished(300));  // held
    root.write("release", "");
    const ToolRun run = finish(process);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.json().contains("version"));  // then the command's normal work
    QVERIFY(!root.exists("release"));         // taken away for the next run
}

void TestSimScenario::scenarioPathFromEnvironment() {
    const SimRoot root;
    root.write("scenario.json", R"({"stop": {"exitCode": 3}})");
    root.write("other.json", R"({"stop": {"exitCode": 4}})");
    QProcessEnvironment env = root.environment();
    env.insert("TALVIR_SIM_SCENARIO", root.path("other.json"));
    // Both files script stop, with different codes: 4 shows that the variable wins over the
    // scenario.json in the folder, where 3 would mean it was ignored.
    QCOMPARE(root.run({"--lang", "en", "stop"}, env).exitCode, 4);
}

void TestSimScenario::newScenarioStartsOver() {
    const SimRoot root;
    root.write("scenario.json", R"({"stop": [{"exitCode": 3}]})");
    QCOMPARE(root.run({"--lang", "en", "stop"}).exitCode, 3);
    root.write("scenario.json", R"({"stop": [{"exitCode": 4}, {"exitCode": 5}]})");
    // Had the count of the first file carried over, one entry would already be used: this run
    // would answer 5 and the next would do a normal stop.
    QCOMPARE(root.run({"--lang", "en", "stop"}).exitCode, 4);
    QCOMPARE(root.run({"--lang", "en", "stop"}).exitCode, 5);
}

void TestSimScenario::overlappingRunsTakeEachAnswerOnce() {
    const SimRoot root;
    root.write("scenario.json", R"({"status": [{"stdout": "1"}, {"stdout": "2"}, {"stdout": "3"},
        {"stdout": "4"}, {"stdout": "5"}, {"stdout": "6"}]})");
    // QProcess can be neither copied nor moved, so the growing vector holds pointers.
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < 6; ++i) {
        processes.push_back(std::make_unique<QProcess>());
        root.start(*processes.back(), statusEn);
    }
    // Which process takes which answer is not fixed, so the outputs are compared as a set. An
    // answer taken twice would leave the set without one of the six.
    QSet<QByteArray> answers;
    for (auto& p : processes) {
        answers.insert(finish(*p).out);
    }
    QCOMPARE(answers, (QSet<QByteArray>{"1", "2", "3", "4", "5", "6"}));
    QVERIFY(root.run(statusEn).json().contains("version"));
}

void TestSimScenario::lockFileLeftByAKilledRunHoldsNoRunUp_data() {
    QTest::addColumn<QByteArray>("left");
    // The panel kills status reads it no longer needs, whenever that is, also while the read
    // holds the lock: the runs after it must answer as usual.
    QTest::newRow("empty (killed as it took the lock)") << QByteArray();
    // The host name is read at run time, so the file names this machine wherever the test runs.
    QTest::newRow("naming a run that has ended")
        << "2147483646\ntalvir-proctyl.exe\n" + QSysInfo::machineHostName().toUtf8() + '\n';
}

void TestSimScenario::lockFileLeftByAKilledRunHoldsNoRunUp() {
    QFETCH(QByteArray, left);
    const SimRoot root;
    root.write("scenario.json", R"({"status": [{"stdout": "1"}, {"stdout": "2"}]})");
    root.write("state.lock", left);
    const ToolRun first = root.run(statusEn);
    // Compared first, so that anything the tool wrote to stderr appears in the failure message.
    QCOMPARE(first.errText(), QString());
    QCOMPARE(first.out, "1");
    QCOMPARE(root.run({"--lang", "en", "stop"}).exitCode, 0);  // a change of the state
    QCOMPARE(root.run(statusEn).out, "2");
    // Both scripted answers are used up, so this is a real status, and it shows that the stop
    // could save its change despite the leftover file.
    QCOMPARE(root.status().value("running"), false);
}

void TestSimScenario::unusableScenario_data() {
    QTest::addColumn<QByteArray>("scenario");
    // The place the message must name: command.field, or command[index] counted from 0, so in [{},
    // 77] the empty object is accepted and the fault is at stop[1].
    QTest::addColumn<QString>("where");
    QTest::newRow("not JSON") << QByteArray("{\"stop\": ") << "JSON";
    QTest::newRow("unknown command") << QByteArray(R"({"stop --json": {}})") << "stop --json";
    QTest::newRow("misspelt field")
        << QByteArray(R"({"stop": {"exitcode": 1}})") << "stop.exitcode";
    QTest::newRow("wrong type") << QByteArray(R"({"stop": {"stdout": 1}})") << "stop.stdout";
    QTest::newRow("fraction") << QByteArray(R"({"stop": {"exitCode": 1.5}})") << "stop.exitCode";
    // Three digits leave half a byte over.
    QTest::newRow("bad hex") << QByteArray(R"({"stop": {"stdoutHex": "abc"}})") << "stop.stdoutHex";
    QTest::newRow("wait for a file outside the folder")
        << QByteArray(R"({"stop": {"waitFor": "../release"}})") << "stop.waitFor";
    QTest::newRow("answer not an object") << QByteArray(R"({"stop": [{}, 77]})") << "stop[1]";
    QTest::newRow("progress fault on another command")
        << QByteArray(R"({"stop": {"halfWrittenProgress": true}})") << "stop.halfWrittenProgress";
    // A typo under another command still shows on this run.
    QTest::newRow("elsewhere in the file")
        << QByteArray(R"({"doctor": {"delay": 5}})") << "doctor.delay";
}

void TestSimScenario::unusableScenario() {
    QFETCH(QByteArray, scenario);
    QFETCH(QString, where);
    const SimRoot root;
    root.write("scenario.json", scenario);
    const ToolRun run = root.run({"--lang", "en", "stop"});
    QCOMPARE(run.exitCode, 2);
    // The quotes make the place match as a whole: without them "doctor.delay" would also be found
    // in "doctor.delayMs".
    QVERIFY2(run.errText().contains("scenario") && run.errText().contains('"' + where + '"'),
             qPrintable(run.errText()));
    QVERIFY(!root.exists("state.json"));  // nothing ran
}

// Builds a main with a QCoreApplication, so the test needs no display. The .moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSimScenario)
#include "tst_sim_scenario.moc"
