/*
 * Runs the simulated tool as real processes and checks their output, exit codes and the files they
 * leave in a root folder. Each test makes its own SimRoot, so tests share no state. Within a test,
 * state passes from one run to the next through state.json: commands rewrite it and status prints
 * it. The expected exit codes are 0 for success, 1 for a command that the state does not allow or
 * cannot serve, and 2 for unusable arguments or settings.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <vector>

#include "sim_root.h"

namespace {

// The overlapping runs are also compared with this list to pick out the status reads, and the log
// check in defaultStateIsCreated() spells out the same words joined by spaces.
const QStringList statusEn{"--lang", "en", "status", "--json"};

// Lays `keys` over a copy of `state`: keys in both take the new value, the rest stay. {"running":
// true, "port": 8080} with {"running": false} gives {"running": false, "port": 8080}. A nested
// object would be replaced whole, not merged.
QJsonObject merged(QJsonObject state, const QJsonObject& keys) {
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        state[it.key()] = it.value();
    }
    return state;
}

}  // namespace

class TestSimStatus : public QObject {
    Q_OBJECT

private slots:
    void defaultStateIsCreated();
    void statusGivesTheFileAsItIs();
    // QTest calls a slot ending in _data to fill the table for the test of the same name, which
    // then runs once per row; it is not a test itself.
    void commandChangesTheNextStatus_data();
    void commandChangesTheNextStatus();
    void commandTakesTheConfiguredTime();
    void damagedStateIsLeftAlone();
    void resetBringsBackTheDemo();
    void usageErrors_data();
    void usageErrors();
    void unusableSettings();
    void callRecord();
    void overlappingRunsKeepFilesWhole();
    void rootIsBesideTheExecutable();
};

void TestSimStatus::defaultStateIsCreated() {
    const SimRoot root;
    const ToolRun run = root.run(statusEn);
    QCOMPARE(run.exitCode, 0);
    const QJsonObject status = run.json();
    // QJsonObject gives its keys sorted, so the expected list has to be in alphabetical order. A
    // new key in the state fails here until it is added in its place.
    QCOMPARE(status.keys(), (QStringList{"autostart", "build", "cliVersion", "diskFreeBytes",
                                         "installed", "logDir", "port", "responding", "rootExists",
                                         "running", "simulated", "urls", "version"}));
    for (const char* key : {"installed", "running", "responding", "autostart"}) {
        QCOMPARE(status.value(key), true);
    }
    QCOMPARE(status.value("rootExists"), false);
    QCOMPARE(status.value("simulated"), true);
    QCOMPARE(status.value("version"), "1.4.2");
    QCOMPARE(status.value("build"), "317");
    QCOMPARE(status.value("cliVersion"), "1.4.2");
    QCOMPARE(status.value("port"), 8080);
    QVERIFY(status.value("diskFreeBytes").toDouble() > 0);

    QVERIFY(status.value("urls").isArray());
    const QRegularExpression url(R"(^http://(\d+)\.\d+\.\d+\.\d+:8080/$)");
    for (const QJsonValue& v : status.value("urls").toArray()) {
        const auto match = url.match(v.toString());
        QVERIFY2(match.hasMatch(), qPrintable(v.toString()));
        QVERIFY2(match.captured(1) != "127", qPrintable(v.toString()));
    }

    // The log folder exists, holds the tool's log, and its parent is the server folder.
    const QString logDir = status.value("logDir").toString();
    QCOMPARE(logDir, QDir::toNativeSeparators(root.path("logs")));
    QVERIFY(QFile::exists(logDir + "/tool.log"));
    QVERIFY(root.read("logs/tool.log").contains("--lang en status --json"));
    // The first status must store the very state it printed, free disk space included, not just
    // print a default.
    QCOMPARE(root.readObject("state.json"), status);
}

void TestSimStatus::statusGivesTheFileAsItIs() {
    const SimRoot root;
    // Valid JSON, but with values of the wrong types. The output is compared byte for byte, so a
    // tool that checked, corrected or reformatted the state before printing it would fail.
    const QByteArray state = R"({"running": "yes", "port": 8080.5, "urls": "x"})";
    root.write("state.json", state);
    const ToolRun run = root.run(statusEn);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, state);
}

void TestSimStatus::commandChangesTheNextStatus_data() {
    QTest::addColumn<QJsonObject>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QJsonObject>("after");

    // The rows name only the keys that matter to them; the test lays them over the default state.
    const QJsonObject stopped{{"running", false}, {"responding", false}};
    const QJsonObject serving{{"running", true}, {"responding", true}};
    QTest::newRow("stop") << serving << "stop" << 0 << stopped;
    QTest::newRow("start") << stopped << "start" << 0 << serving;
    QTest::newRow("restart a stopped server") << stopped << "restart" << 0 << serving;
    QTest::newRow("restart a server that does not answer")
        << QJsonObject{{"running", true}, {"responding", false}} << "restart" << 0 << serving;
    QTest::newRow("disable") << QJsonObject{{"autostart", true}} << "disable" << 0
                             << QJsonObject{{"autostart", false}};
    QTest::newRow("enable") << QJsonObject{{"autostart", false}} << "enable" << 0
                            << QJsonObject{{"autostart", true}};
    QTest::newRow("setup-done") << QJsonObject{{"rootExists", false}} << "setup-done" << 0
                                << QJsonObject{{"rootExists", true}};
    // A refused command exits with 1 and changes nothing: "installed" stays false because `after`
    // is laid over the state that already had it.
    QTest::newRow("start when not installed")
        << QJsonObject{{"installed", false}, {"running", false}} << "start" << 1
        << QJsonObject{{"running", false}};
    QTest::newRow("restart when not installed")
        << QJsonObject{{"installed", false}, {"running", false}} << "restart" << 1
        << QJsonObject{{"running", false}};
}

void TestSimStatus::commandChangesTheNextStatus() {
    QFETCH(QJsonObject, before);
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    QFETCH(QJsonObject, after);

    const SimRoot root;
    // The first status run creates the default state, which then gets the row's `before` keys.
    const QJsonObject initial = merged(root.status(), before);
    root.write("state.json", QJsonDocument(initial).toJson());

    const ToolRun run = root.run({"--lang", "en", command});
    QCOMPARE(run.exitCode, exitCode);
    // Something on stderr exactly when the command fails: silence after a failure is an error, and
    // so is a message after a success.
    QCOMPARE(run.err.isEmpty(), exitCode == 0);
    // The whole state is compared, so a command that also changes a key outside its row fails.
    QCOMPARE(root.status(), merged(initial, after));
}

void TestSimStatus::commandTakesTheConfiguredTime() {
    const SimRoot root;
    root.write("sim.json", R"({"commandMs": 150})");
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(root.run({"--lang", "en", "stop"}).exitCode, 0);
    // The time includes starting the process, which can only add to it, so a slow machine cannot
    // break this lower bound.
    QVERIFY(timer.elapsed() >= 150);
}

void TestSimStatus::damagedStateIsLeftAlone() {
    const SimRoot root;
    // JSON cut off in the middle of a value. A command has to read the state before changing it,
    // so it must fail, name the file in either language and keep these bytes.
    root.write("state.json", "{\"running\": tr");
    for (const char* lang : {"en", "vi"}) {
        const ToolRun run = root.run({"--lang", lang, "stop"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errText().contains(QDir::toNativeSeparators(root.path("state.json"))),
                 qPrintable(run.errText()));
    }
    QCOMPARE(root.read("state.json"), "{\"running\": tr");
    // Status prints the file without parsing it, so it still succeeds on damaged content.
    QCOMPARE(root.run(statusEn).out, "{\"running\": tr");
}

void TestSimStatus::resetBringsBackTheDemo() {
    const SimRoot root;
    QJsonObject demo = root.status();
    root.write("scenario.json", R"({"doctor": [{"stdout": "first"}]})");
    QCOMPARE(root.run({"--lang", "en", "doctor", "--json"}).out, "first");
    QCOMPARE(root.run({"--lang", "en", "stop"}).exitCode, 0);
    QCOMPARE(root.run({"--lang", "en", "setup-done"}).exitCode, 0);
    // Put there by hand as the trace of a finished update, for the reset to remove.
    root.write("update-status.json", R"({"state": "done"})");

    QCOMPARE(root.run({"--lang", "en", "reset"}).exitCode, 0);
    QJsonObject status = root.status();
    // take() returns the value and removes the key, so this checks the type and leaves the key out
    // of the comparison below; `demo` loses it too.
    QVERIFY(status.take("diskFreeBytes").isDouble());  // other writers change it meanwhile
    demo.remove("diskFreeBytes");
    QCOMPARE(status, demo);
    QVERIFY(!root.exists("update-status.json"));
    // The reset must keep scenario.json, and its first answer has to come again.
    QCOMPARE(root.run({"--lang", "en", "doctor", "--json"}).out, "first");
}

void TestSimStatus::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing") << QStringList{} << "--lang en";
    QTest::newRow("no language") << QStringList{"status", "--json"} << "--lang en";
    QTest::newRow("unknown language")
        << QStringList{"--lang", "fr", "status", "--json"} << "--lang vi";
    // The same words as a valid status call, but the language is accepted only in front of the
    // command.
    QTest::newRow("language after the command")
        << QStringList{"status", "--json", "--lang", "en"} << "--lang en";
    QTest::newRow("status without --json")
        << QStringList{"--lang", "en", "status"} << "Unknown command: status";
    // The message repeats the unknown command with its arguments, joined by a space.
    QTest::newRow("unknown command, Vietnamese")
        << QStringList{"--lang", "vi", "frob", "x"} << "Lệnh không hợp lệ: frob x";
    QTest::newRow("check without --json")
        << QStringList{"--lang", "en", "update", "--check"} << "Unknown command: update --check";
}

void TestSimStatus::usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const SimRoot root;
    const ToolRun run = root.run(args);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.errText().contains(message), qPrintable(run.errText()));
    // A call refused for its arguments is still recorded.
    QCOMPARE(root.calls().size(), 1);
}

void TestSimStatus::unusableSettings() {
    const SimRoot root;
    // Differs from the real setting commandMs only in the case of its last letter. An unknown key
    // must be refused by name, not ignored, and before any state is created.
    root.write("sim.json", R"({"commandMS": 0})");
    const ToolRun run = root.run({"--lang", "vi", "stop"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errText().contains("tệp cài đặt") && run.errText().contains("commandMS"),
             qPrintable(run.errText()));
    QVERIFY(!root.exists("state.json"));
}

void TestSimStatus::callRecord() {
    const SimRoot root;
    QProcessEnvironment elevated = root.environment();
    elevated.insert("TALVIR_SIM_ELEVATED", "1");
    const ToolRun first = root.run(statusEn);
    const ToolRun second = root.run({"--lang", "vi", "doctor", "--json"}, elevated);
    // An invalid command is recorded like the others, and "a b" must stay one argument, which a
    // record of the joined command line could not show.
    const ToolRun third = root.run({"--lang", "vi", "bad", "a b"});

    const QList<QJsonObject> calls = root.calls();
    QCOMPARE(calls.size(), 3);
    // Each run in the working folder it was given (here this test's).
    const QString cwd = QDir::toNativeSeparators(QDir::currentPath());
    QCOMPARE(calls[0], (QJsonObject{{"args", QJsonArray::fromStringList(statusEn)},
                                    {"elevated", false},
                                    {"pid", first.pid},
                                    {"cwd", cwd}}));
    QCOMPARE(calls[1], (QJsonObject{{"args", QJsonArray{"--lang", "vi", "doctor", "--json"}},
                                    {"elevated", true},
                                    {"pid", second.pid},
                                    {"cwd", cwd}}));
    QCOMPARE(calls[2], (QJsonObject{{"args", QJsonArray{"--lang", "vi", "bad", "a b"}},
                                    {"elevated", false},
                                    {"pid", third.pid},
                                    {"cwd", cwd}}));
}

void TestSimStatus::overlappingRunsKeepFilesWhole() {
    const SimRoot root;
    // Each command changes a key of its own, so a lost read-modify-write shows in the end.
    const QList<QStringList> runs{
        {"--lang", "en", "setup-done"},
        statusEn,
        {"--lang", "en", "disable"},
        statusEn,
        {"--lang", "en", "stop"},
        statusEn,
        statusEn,
        statusEn,
    };
    // A QProcess can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QProcess>> processes;
    // All the processes are started before any is waited for; waiting inside this loop would run
    // them one after another and test nothing about overlap.
    for (const QStringList& args : runs) {
        processes.push_back(std::make_unique<QProcess>());
        root.start(*processes.back(), args);
    }
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const ToolRun run = finish(*processes[i]);
        QCOMPARE(run.exitCode, 0);
        if (runs[i] == statusEn) {
            // A status that reads while a command is writing must still get a complete object,
            // from before or after the change.
            QVERIFY2(QJsonDocument::fromJson(run.out).isObject(), run.out.constData());
        }
    }
    const QJsonObject status = root.status();
    QCOMPARE(status.value("rootExists"), true);
    QCOMPARE(status.value("autostart"), false);
    QCOMPARE(status.value("running"), false);
    const QList<QJsonObject> calls = root.calls();
    // One more than the list: the status read just above is recorded too, so 8 runs give 9 calls.
    QCOMPARE(calls.size(), runs.size() + 1);
    for (const QJsonObject& call : calls) {
        QVERIFY(call.value("args").isArray());
    }
}

void TestSimStatus::rootIsBesideTheExecutable() {
    const SimRoot folder;
    QVERIFY(QDir().mkpath(folder.path("server/bin")));
    const QString exe = folder.path("server/bin/talvir-proctyl.exe");
    QVERIFY(QFile::copy(simExe, exe));
    QProcessEnvironment env = folder.environment();
    // Without this variable the tool has to find its root from its own place: started from
    // server/bin, it must use server, the parent of the executable's folder, for its logs, state
    // and call record.
    env.remove("TALVIR_SIM_ROOT");

    QProcess process;
    process.setProcessEnvironment(env);
    process.start(exe, statusEn);
    const ToolRun run = finish(process);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.json().value("logDir").toString(),
             QDir::toNativeSeparators(folder.path("server/logs")));
    QVERIFY(QFile::exists(folder.path("server/state.json")));
    QVERIFY(QFile::exists(folder.path("server/calls.jsonl")));
}

// The tests need an event loop but no display, so this main makes a QCoreApplication. The moc file
// is included below because the Q_OBJECT class is declared in this .cpp, not in a header.
QTEST_GUILESS_MAIN(TestSimStatus)
#include "tst_sim_status.moc"
