/*
 * Runs the simulator's update command in a separate process and judges it from outside, by exit
 * code, error text, reported status and the progress file it leaves. Each test builds its own root
 * directory and writes the settings there before the run, so rows share no state. One test polls
 * the progress file while the command is still running; the others look only once it has ended.
 */
#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include "sim_root.h"

namespace {

const QStringList updateEn{"--lang", "en", "update"};

// What a reader of update-status.json sees at one moment.
struct ProgressRead {
    // True once the file could be opened, whatever its content, so `exists` without `object` means
    // a half-written file or JSON of another kind.
    bool exists = false;
    bool object = false;
    QString state;
};

// A file that can't be opened gives the defaults: both flags false and an empty state. Text that
// doesn't parse, or an array, still gives `exists`, with `object` false and an empty state,
// because `QJsonDocument::object()` is then an empty object.
ProgressRead readProgress(const SimRoot& root) {
    QFile file(root.path("update-status.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    return {true, doc.isObject(), doc.object().value("state").toString()};
}

}  // namespace

class TestSimUpdate : public QObject {
    Q_OBJECT

private slots:
    void walksTheProgressFile_data();
    void walksTheProgressFile();
    void outcomes_data();
    void outcomes();
    void refusedWhileAnExamIsOpen_data();
    void refusedWhileAnExamIsOpen();
    void progressThatIsNoObject();
};

void TestSimUpdate::walksTheProgressFile_data() {
    QTest::addColumn<bool>("halfWritten");
    QTest::newRow("written whole") << false;
    QTest::newRow("half written before each write") << true;
}

void TestSimUpdate::walksTheProgressFile() {
    QFETCH(bool, halfWritten);
    const SimRoot root;
    // Steps long enough for the reader below to see each of them.
    root.write("sim.json", R"({"updateStepMs": 200})");
    if (halfWritten) {
        root.write("scenario.json", R"({"update": {"halfWrittenProgress": true}})");
    }
    root.status();

    QProcess process;
    // Started without waiting for the end, so that the loop below can read the files during the
    // run.
    root.start(process, updateEn);
    QStringList states;
    bool sawBrokenFile = false;
    bool servingWhileInstalling = false;
    // Each pass waits up to 2 ms, then samples the file. With steps of 200 ms a state is sampled
    // many times over.
    while (!process.waitForFinished(2)) {
        const ProgressRead read = readProgress(root);
        sawBrokenFile = sawBrokenFile || (read.exists && !read.object);
        // Repeats are folded, so `states` holds transitions and not samples. Broken reads are left
        // out here, or their empty state would land in the list between two real ones.
        if (read.object && (states.isEmpty() || states.last() != read.state)) {
            states.append(read.state);
        }
        // A single sample with the server running during the install is enough to fail the test.
        // The flag is kept across passes, since later samples would otherwise hide it.
        if (read.state == "installing") {
            servingWhileInstalling =
                servingWhileInstalling || root.readObject("state.json").value("running").toBool();
        }
    }
    const ToolRun run = finish(process);
    QCOMPARE(run.exitCode, 0);
    // The last state can be written after the final poll but before the process exits, so the file
    // is read once more. It is appended only when new, which keeps "done" from being listed twice.
    const ProgressRead last = readProgress(root);
    if (states.isEmpty() || states.last() != last.state) {
        states.append(last.state);
    }

    QCOMPARE(states, (QStringList{"downloading", "stopping", "installing", "verifying", "done"}));
    // Checked both ways: the half-written row must have caught at least one broken file, and the
    // whole row none. Without the first, that row could pass without having tested anything.
    QCOMPARE(sawBrokenFile, halfWritten);
    QVERIFY(!servingWhileInstalling);
    const QJsonObject status = root.status();
    QCOMPARE(status.value("version"), "1.5.0");
    QCOMPARE(status.value("cliVersion"), "1.5.0");
    QCOMPARE(status.value("running"), true);
    QCOMPARE(status.value("responding"), true);
}

void TestSimUpdate::outcomes_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("updateEnd");
    QTest::addColumn<bool>("runningBefore");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("finalState");  // empty: no progress file
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("runningAfter");
    QTest::addColumn<QString>("err");

    QTest::newRow("done") << "en"
                          << "done" << true << 0 << "done"
                          << "1.5.0" << true << "";
    QTest::newRow("done starts a stopped server") << "en"
                                                  << "done" << false << 0 << "done"
                                                  << "1.5.0" << true << "";
    // Rolling back and failing both exit with 0, so the exit code alone doesn't tell them from
    // success; the progress state and the version do.
    QTest::newRow("rolled back") << "en"
                                 << "rolledBack" << true << 0 << "rolledBack"
                                 << "1.4.2" << true << "";
    QTest::newRow("failed keeps a running server running") << "en"
                                                           << "failed" << true << 0 << "failed"
                                                           << "1.4.2" << true << "";
    QTest::newRow("failed keeps a stopped server stopped") << "en"
                                                           << "failed" << false << 0 << "failed"
                                                           << "1.4.2" << false << "";
    // Ends in the same progress state as "rolled back", but with exit code 1 and a message, which
    // the next row expects in the other language.
    QTest::newRow("returned") << "en"
                              << "returned" << true << 1 << "rolledBack"
                              << "1.4.2" << true << "Returned to version 1.4.2.";
    QTest::newRow("returned, Vietnamese") << "vi"
                                          << "returned" << true << 1 << "rolledBack"
                                          << "1.4.2" << true << "Đã quay về bản 1.4.2.";
    // Exit code 0 with no progress file and the version unchanged.
    QTest::newRow("never") << "en"
                           << "never" << true << 0 << ""
                           << "1.4.2" << true << "";
}

void TestSimUpdate::outcomes() {
    QFETCH(QString, lang);
    QFETCH(QString, updateEnd);
    QFETCH(bool, runningBefore);
    QFETCH(int, exitCode);
    QFETCH(QString, finalState);
    QFETCH(QString, version);
    QFETCH(bool, runningAfter);
    QFETCH(QString, err);

    const SimRoot root;
    root.write("sim.json",
               QJsonDocument(QJsonObject{{"updateStepMs", 1}, {"updateEnd", updateEnd}}).toJson());
    // The reported status serves as the base, so only the two server flags differ from what the
    // simulator itself gave.
    QJsonObject state = root.status();
    state["running"] = runningBefore;
    state["responding"] = runningBefore;
    root.write("state.json", QJsonDocument(state).toJson());
    // An earlier update's outcome must not pass for this one's.
    root.write("update-status.json", R"({"state": "done"})");

    const ToolRun run = root.run({"--lang", lang, "update"});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.errText().contains(err), qPrintable(run.errText()));
    // `contains` is true for an empty string, so rows that expect no message would accept any
    // output without this line.
    QCOMPARE(run.err.isEmpty(), err.isEmpty());
    const ProgressRead progress = readProgress(root);
    // The "done" planted above must be gone when `finalState` is empty, as in the "never" row;
    // there the state also compares equal, both being empty.
    QCOMPARE(progress.exists, !finalState.isEmpty());
    QCOMPARE(progress.state, finalState);
    const QJsonObject status = root.status();
    QCOMPARE(status.value("version").toString(), version);
    QCOMPARE(status.value("running").toBool(), runningAfter);
    QCOMPARE(status.value("responding").toBool(), runningAfter);
}

void TestSimUpdate::refusedWhileAnExamIsOpen_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("err");
    QTest::newRow("English") << "en"
                             << "An exam is open.";
    QTest::newRow("Vietnamese") << "vi"
                                << "Đang có ca thi mở.";
}

void TestSimUpdate::refusedWhileAnExamIsOpen() {
    QFETCH(QString, lang);
    QFETCH(QString, err);
    const SimRoot root;
    root.write("sim.json", R"({"examOpen": true, "updateStepMs": 1})");
    const QJsonObject before = root.status();

    const ToolRun run = root.run({"--lang", lang, "update"});
    QCOMPARE(run.exitCode, 75);
    QVERIFY2(run.errText().contains(err), qPrintable(run.errText()));
    QVERIFY(!root.exists("update-status.json"));
    // Compares the whole object, so a refused update may change neither the version nor the server
    // flags nor any other reported field.
    QCOMPARE(root.status(), before);
}

// The file can be valid JSON and still not an object: the run succeeds and leaves an empty array,
// which `readProgress` would report as existing but no object.
void TestSimUpdate::progressThatIsNoObject() {
    const SimRoot root;
    root.write("scenario.json", R"({"update": {"progressNotObject": true}})");
    QCOMPARE(root.run(updateEn).exitCode, 0);
    QCOMPARE(root.read("update-status.json").trimmed(), "[]");
}

QTEST_GUILESS_MAIN(TestSimUpdate)
#include "tst_sim_update.moc"
