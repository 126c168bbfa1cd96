/*
 * Checks how the server tool's JSON becomes a HostStatus: defaults for missing or null keys, exact
 * 64-bit numbers, and an exception for a wrong type. Text passes through parseJsonObject, which
 * demands a single JSON object, and then through HostStatus::fromJson, which checks the fields;
 * the last test calls the parser alone.
 */
#include "tst_host_status_decode.h"
#include <QJsonDocument>

#include <QTest>

#include "app/host_controller/host_status.h"
#include "app/json/json_text.h"

using proctyl::HostStatus;

namespace {
// Either step may throw, and the exception passes through to the caller, which the wrong-type test
// relies on.
HostStatus decode(const char* json) {
    return HostStatus::fromJson(proctyl::parseJsonObject(QString::fromUtf8(json), "test"));
}
}  // namespace

void TestHostStatusDecode::emptyObjectGivesEveryDefault() {
    const HostStatus status = decode("{}");
    QVERIFY(!status.installed && !status.running && !status.responding && !status.autostart);
    // These are optionals, so the negation holds just when they are empty; the tool not reporting
    // a value stays distinct from a reported false or zero.
    QVERIFY(!status.version && !status.build && !status.rootExists && !status.diskFreeBytes);
    QCOMPARE(status.cliVersion, QString());
    QCOMPARE(status.logDir, QString());
    QCOMPARE(status.port, 8080);
    QVERIFY(status.urls.isEmpty());
    QVERIFY(!status.simulated);
}

void TestHostStatusDecode::fullObject() {
    // In a raw string the doubled backslashes reach the parser as two characters, and JSON
    // decoding turns each pair into one. The unknown key must be skipped without failing the read.
    const HostStatus status = decode(R"({"installed": true, "running": true, "responding": false,
        "autostart": true, "version": "1.4.2", "build": "317", "cliVersion": "1.4.3",
        "port": 8443, "urls": ["http://10.0.0.5:8443/", "http://[fe80::1]:8443/"],
        "logDir": "C:\\ProgramData\\Exam\\logs", "rootExists": false, "diskFreeBytes": 536870912,
        "simulated": true, "unknownKey": {"ignored": [1, 2]}})");
    QVERIFY(status.installed && status.running && !status.responding && status.autostart);
    QCOMPARE(*status.version, "1.4.2");
    QCOMPARE(*status.build, "317");
    QCOMPARE(status.cliVersion, "1.4.3");
    QCOMPARE(status.port, 8443);
    QCOMPARE(status.urls, (QStringList{"http://10.0.0.5:8443/", "http://[fe80::1]:8443/"}));
    QCOMPARE(status.logDir, R"(C:\ProgramData\Exam\logs)");
    // Compared with a filled optional, because a plain negation of the optional would be true for
    // a missing value instead.
    QCOMPARE(status.rootExists, std::optional<bool>(false));
    QCOMPARE(*status.diskFreeBytes, 536870912);
    QVERIFY(status.simulated);
}

// Numbers are cut, not rounded or floored: 8081.9 gives 8081 rather than 8082, and -5.7 gives -5
// rather than -6.
void TestHostStatusDecode::numbers_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<qint64>("port");
    QTest::addColumn<qint64>("disk");
    QTest::newRow("fraction cut toward zero")
        << R"({"port": 8081.9, "diskFreeBytes": 1.99})" << 8081LL << 1LL;
    QTest::newRow("negative fraction") << R"({"port": -5.7, "diskFreeBytes": -0.5})" << -5LL << 0LL;
    // A null port falls back to 8080, while a disk value of 0 is a real report and must not become
    // empty.
    QTest::newRow("null port") << R"({"port": null, "diskFreeBytes": 0})" << 8080LL << 0LL;
    QTest::newRow("exponent") << R"({"port": 8.08e3, "diskFreeBytes": 1e3})" << 8080LL << 1000LL;
    // Above 2^53 a double cannot hold every integer; the whole 64 bits must survive.
    QTest::newRow("64-bit") << R"({"port": 1, "diskFreeBytes": 9007199254740993})" << 1LL
                            << 9007199254740993LL;
    // The top of the signed 64-bit range; a detour through double would round it up to 2^63, which
    // no longer fits.
    QTest::newRow("largest") << R"({"port": 1, "diskFreeBytes": 9223372036854775807})" << 1LL
                             << 9223372036854775807LL;
}

void TestHostStatusDecode::numbers() {
    QFETCH(QString, json);
    QFETCH(qint64, port);
    QFETCH(qint64, disk);
    const HostStatus status = decode(json.toUtf8().constData());
    QCOMPARE(status.port, port);
    // The optional is dereferenced, so each row has to supply a disk value.
    QCOMPARE(*status.diskFreeBytes, disk);
}

void TestHostStatusDecode::nullCountsAsMissing() {
    const HostStatus status = decode(R"({"installed": null, "version": null, "rootExists": null,
        "urls": null, "cliVersion": null, "diskFreeBytes": null})");
    QVERIFY(!status.installed);
    QVERIFY(!status.version);
    // Not reported is not the same as false: the setup card must not show.
    QVERIFY(!status.rootExists.has_value());
    QVERIFY(status.urls.isEmpty());
    QVERIFY(!status.diskFreeBytes);
}

// Nothing is converted to fit: "8081" is no port and 0 is no false. One bad entry in urls fails
// the read even though the entry before it is fine.
void TestHostStatusDecode::wrongTypeFailsTheWholeRead_data() {
    QTest::addColumn<QString>("json");
    QTest::newRow("installed as string") << R"({"installed": "true"})";
    QTest::newRow("port as string") << R"({"port": "8081"})";
    QTest::newRow("version as number") << R"({"version": 1.4})";
    QTest::newRow("urls as string") << R"({"urls": "http://a/"})";
    QTest::newRow("url not a string") << R"({"urls": ["http://a/", 5]})";
    QTest::newRow("rootExists as number") << R"({"rootExists": 0})";
    QTest::newRow("diskFreeBytes as bool") << R"({"diskFreeBytes": true})";
    QTest::newRow("logDir as object") << R"({"logDir": {}})";
    QTest::newRow("simulated as string") << R"({"simulated": "yes"})";
}

void TestHostStatusDecode::wrongTypeFailsTheWholeRead() {
    QFETCH(QString, json);
    // A single bad field throws, so the caller gets no half-filled status.
    QVERIFY_THROWS_EXCEPTION(proctyl::JsonTypeError, decode(json.toUtf8().constData()));
}

void TestHostStatusDecode::textThatIsNotAnObject_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isJson");
    QTest::newRow("array") << "[]" << true;
    QTest::newRow("number") << "42" << true;
    QTest::newRow("string") << "\"status\"" << true;
    QTest::newRow("null") << "null" << true;
    QTest::newRow("plain text") << "Service not found" << false;
    QTest::newRow("empty") << "" << false;
    // Each half is a valid object, but together they are not one JSON document, so this counts as
    // a syntax error.
    QTest::newRow("two values") << "{} {}" << false;
    QTest::newRow("cut off") << R"({"installed": tr)" << false;
}

void TestHostStatusDecode::textThatIsNotAnObject() {
    QFETCH(QString, text);
    QFETCH(bool, isJson);
    // Valid JSON of another type is a fault of the data (not retried); text that is not JSON
    // at all is not.
    if (isJson)
        QVERIFY_THROWS_EXCEPTION(proctyl::JsonTypeError, proctyl::parseJsonObject(text, "status"));
    else
        QVERIFY_THROWS_EXCEPTION(proctyl::JsonSyntaxError,
                                 proctyl::parseJsonObject(text, "status"));
}

// Decoding needs no window, so the tests run on a core application without a display.
QTEST_GUILESS_MAIN(TestHostStatusDecode)
