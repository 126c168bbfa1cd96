/*
 * Tests the two questions the simulated tool answers in JSON about the server's health and its
 * updates: "doctor" and "update --check". Each test makes a new SimRoot, puts state or settings
 * into its files where it needs them, runs the tool and compares the decoded answer. Ids, levels
 * and versions must not depend on the language, while the wording must.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include "sim_root.h"

class TestSimChecks : public QObject {
    Q_OBJECT

private slots:
    void doctorInBothLanguages();
    void doctorFollowsTheServer_data();
    void doctorFollowsTheServer();
    void updateCheck_data();
    void updateCheck();
};

namespace {

// Output that is not the expected JSON gives an empty array here, so callers have to check that
// something came back.
QJsonArray doctor(const SimRoot& root, const char* lang) {
    return root.run({"--lang", lang, "doctor", "--json"}).json().value("checks").toArray();
}

}  // namespace

void TestSimChecks::doctorInBothLanguages() {
    const SimRoot root;
    const QJsonArray en = doctor(root, "en");
    const QJsonArray vi = doctor(root, "vi");
    // Equal sizes let the loop below pair the checks by index.
    QCOMPARE(vi.size(), en.size());

    QStringList levels;
    for (qsizetype i = 0; i < en.size(); ++i) {
        const QJsonObject e = en[i].toObject();
        const QJsonObject v = vi[i].toObject();
        for (auto it = e.begin(); it != e.end(); ++it) {
            QVERIFY2(it.value().isString(), qPrintable(it.key()));
        }
        // keys() is sorted, so this compares which fields are present and not their order in the
        // output.
        QCOMPARE(v.keys(), e.keys());
        QCOMPARE(v.value("id"), e.value("id"));
        QCOMPARE(v.value("level"), e.value("level"));
        // These texts are optional, but one that is present must not be empty and must differ
        // between the languages. A text left untranslated fails here.
        for (const char* worded : {"title", "detail", "fix"}) {
            if (e.contains(worded)) {
                QVERIFY(!e.value(worded).toString().isEmpty());
                QVERIFY2(v.value(worded) != e.value(worded),
                         qPrintable(v.value(worded).toString()));
            }
        }
        levels.append(e.value("level").toString());
        // A warning has to say what is wrong and what to do about it.
        if (e.value("level") == "warn") {
            QVERIFY(e.contains("detail") && e.contains("fix"));
        }
    }
    // Also catches two empty answers, which would pass the loop above without a single comparison.
    for (const char* level : {"ok", "warn", "info"}) {
        QVERIFY2(levels.contains(level), level);
    }
    // Vietnamese is written with its letters, not stripped to ASCII.
    QVERIFY(QJsonDocument(vi).toJson().contains("máy"));
}

// Each state holds only the keys that matter to its row, so doctor has to cope with the others
// missing.
void TestSimChecks::doctorFollowsTheServer_data() {
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("level");
    QTest::newRow("serving") << QByteArray(R"({"installed": true, "running": true,
        "responding": true})")
                             << "ok";
    QTest::newRow("not answering") << QByteArray(R"({"installed": true, "running": true,
        "responding": false})") << "warn";
    QTest::newRow("stopped") << QByteArray(R"({"installed": true, "running": false})") << "fail";
    QTest::newRow("not installed") << QByteArray(R"({"installed": false})") << "fail";
}

void TestSimChecks::doctorFollowsTheServer() {
    QFETCH(QByteArray, state);
    QFETCH(QString, level);
    const SimRoot root;
    root.write("state.json", state);
    const QJsonArray checks = doctor(root, "en");
    // Found by its id, so the position of the check in the list is free to change.
    const auto service = std::find_if(checks.begin(), checks.end(), [](const QJsonValue& c) {
        return c.toObject().value("id") == "service";
    });
    QVERIFY(service != checks.end());
    QCOMPARE(service->toObject().value("level").toString(), level);
    // Whatever is not "ok" must come with a fix, failures as well as warnings.
    if (level != "ok") {
        QVERIFY(service->toObject().contains("fix"));
    }
}

// The settings become sim.json and the state becomes state.json. The answer holds the whole
// expected object apart from "error", which is compared on its own.
void TestSimChecks::updateCheck_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QString>("error");

    const QByteArray demo = R"({"version": "1.4.2"})";
    // Empty settings leave the tool's own latest version, 1.5.0, which is newer than the installed
    // 1.4.2.
    QTest::newRow("newer version")
        << "en" << QByteArray("{}") << demo
        << QJsonObject{{"current", "1.4.2"}, {"latest", "1.5.0"}, {"available", true}} << "";
    QTest::newRow("up to date") << "en" << QByteArray(R"({"latest": "1.4.2"})") << demo
                                << QJsonObject{{"current", "1.4.2"},
                                               {"latest", "1.4.2"},
                                               {"available", false}}
                                << "";
    QTest::newRow("other latest") << "vi" << QByteArray(R"({"latest": "2.0.0-rc1"})") << demo
                                  << QJsonObject{{"current", "1.4.2"},
                                                 {"latest", "2.0.0-rc1"},
                                                 {"available", true}}
                                  << "";
    // Without an installed version the answer has no "current" key at all, and the latest version
    // still counts as available.
    QTest::newRow("no version installed")
        << "en" << QByteArray("{}") << QByteArray("{}")
        << QJsonObject{{"latest", "1.5.0"}, {"available", true}} << "";
    // A failed check leaves out "latest" and reports no update, but still names the current
    // version.
    QTest::newRow("check fails") << "en" << QByteArray(R"({"checkFails": true})") << demo
                                 << QJsonObject{{"current", "1.4.2"}, {"available", false}}
                                 << "Could not reach the update server";
    QTest::newRow("check fails, Vietnamese")
        << "vi" << QByteArray(R"({"checkFails": true})") << demo
        << QJsonObject{{"current", "1.4.2"}, {"available", false}}
        << "Không kết nối được máy chủ cập nhật";
}

void TestSimChecks::updateCheck() {
    QFETCH(QString, lang);
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, state);
    QFETCH(QJsonObject, answer);
    QFETCH(QString, error);

    const SimRoot root;
    // Replaces the fast timings that SimRoot wrote, so "{}" means the tool's defaults.
    root.write("sim.json", settings);
    root.write("state.json", state);
    const ToolRun run = root.run({"--lang", lang, "update", "--check", "--json"});
    // A check that could not reach the server also exits with 0; the failure is told only by
    // "error" in the JSON.
    QCOMPARE(run.exitCode, 0);
    QJsonObject got = run.json();
    QCOMPARE(got.contains("error"), !error.isEmpty());
    // take() removes the message, so the rest can be compared exactly. The message is matched by
    // its beginning only and may go on with details.
    const QString message = got.take("error").toString();
    QVERIFY2(error.isEmpty() || message.startsWith(error), qPrintable(message));
    QCOMPARE(got, answer);
}

QTEST_GUILESS_MAIN(TestSimChecks)
#include "tst_sim_checks.moc"
