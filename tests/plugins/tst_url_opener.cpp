// The URL opener starts xdg-open with the address as its one argument, for web, mail and file
// addresses only. A stand-in xdg-open, first on PATH, records each start to a file of its own.
#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "channels/url_opener_protocol.h"
#include "plugin_calls.h"
#include "url_opener_plugin.h"

using namespace proctyl::test;
using proctyl::MethodReply;

namespace {

// Checks what the plugin really starts by letting it run a small shell script and reading back
// what the script wrote. Setup builds a folder for the script and one for its records; before each
// test PATH is put back, the records are emptied and a new module gets the plugin. A test sends a
// call, looks at the reply, and where a start is expected waits for the record to turn up, since
// the script runs in a process of its own. The record folder reaches the script through the
// environment.
constexpr const char* kRecordFolderVariable = "PROCTYL_TEST_RECORD_DIR";

// Written whole and then renamed, so a record that can be seen is complete.
constexpr const char* kStandIn =
    "#!/bin/sh\n"
    "record=\"$PROCTYL_TEST_RECORD_DIR/$$\"\n"
    "printf '%s\\0' \"$#\" \"$@\" > \"$record.part\" && mv \"$record.part\" \"$record\"\n";

// False if any step fails. The file is closed on return, so the text is flushed before a caller
// has the program run; without the owner's execute bit it could not be started.
bool writeProgram(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QJsonObject urlArguments(const QString& url) {
    return QJsonObject{{QStringLiteral("url"), url}};
}

}  // namespace

class UrlOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void allowedAddressesArriveExactlyAsGiven_data();
    void allowedAddressesArriveExactlyAsGiven();
    void refusedCallsStartNothing_data();
    void refusedCallsStartNothing();
    void openerThatCannotStartFails_data();
    void openerThatCannotStartFails();
    void otherMethodsAreNotImplemented();

private:
    MethodReply open(const QJsonValue& arguments);
    // The arguments of every start of the stand-in so far.
    QList<QStringList> starts() const;
    // Waits until the stand-in has been started `count` times.
    bool waitForStarts(int count) const;

    QTemporaryDir folder_;
    QString standInFolder_;
    QString recordFolder_;
    QByteArray path_;
    Controller controller_;
};

void UrlOpenerTest::initTestCase() {
    // Everything below lives in this folder, which is removed together with the test object.
    QVERIFY(folder_.isValid());
    const QDir folder(folder_.path());
    standInFolder_ = folder.filePath(QStringLiteral("bin"));
    recordFolder_ = folder.filePath(QStringLiteral("records"));
    QVERIFY(folder.mkpath(standInFolder_) && folder.mkpath(recordFolder_));
    QVERIFY(writeProgram(QDir(standInFolder_).filePath(QStringLiteral("xdg-open")), kStandIn));
    qputenv(kRecordFolderVariable, QFile::encodeName(recordFolder_));
    path_ = QFile::encodeName(standInFolder_) + ':' + qgetenv("PATH");
}

void UrlOpenerTest::init() {
    // openerThatCannotStartFails leaves PATH pointing at a folder that is gone, so it is set again
    // before each test and data row.
    qputenv("PATH", path_);
    QDir records(recordFolder_);
    // Tests count records from zero, so those of the previous row must go.
    QVERIFY(records.removeRecursively() && records.mkpath(recordFolder_));
    controller_ = startModule({});
    QVERIFY(controller_);
    UrlOpenerPluginRegisterWithRegistrar(ProctylEngineGetPluginRegistrar(
        ProctylViewControllerGetEngine(controller_.get()), URL_OPENER_PLUGIN_REGISTRATION_NAME));
}

void UrlOpenerTest::cleanup() {
    controller_.reset();
}

MethodReply UrlOpenerTest::open(const QJsonValue& arguments) {
    return callPlugin(proctyl::url_opener::kChannel, "open", arguments);
}

// Reads the record folder afresh on each call. A record is named after the script's process number
// and holds the argument count and then the arguments, each ended by a zero byte. The lists come
// in the order of the file names, which need not be the order of the starts.
QList<QStringList> UrlOpenerTest::starts() const {
    QList<QStringList> result;
    const QDir records(recordFolder_);
    for (const QString& name : records.entryList({QStringLiteral("[0-9]*")}, QDir::Files)) {
        // The name pattern also matches a record still being written, such as 4711.part.
        if (name.endsWith(QLatin1String(".part"))) {
            continue;
        }
        QFile file(records.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        // One address gives "1", the address and an empty last piece. With that piece dropped,
        // field 0 is the count and the rest are the arguments, so an empty argument is kept too.
        QByteArrayList fields = file.readAll().split('\0');
        fields.removeLast();  // after the last terminator
        QStringList arguments;
        for (const QByteArray& field : fields.mid(1)) {
            arguments.append(QString::fromUtf8(field));
        }
        // A count that disagrees shows up as an argument list of the wrong length.
        if (fields.value(0).toInt() != arguments.size()) {
            arguments.append(QStringLiteral("<count %1>").arg(QString::fromUtf8(fields.value(0))));
        }
        result.append(arguments);
    }
    return result;
}

bool UrlOpenerTest::waitForStarts(int count) const {
    // At least, not exactly: a surplus start ends the wait as well and then shows up when the
    // caller compares the whole list. Gives up after 10 seconds.
    return QTest::qWaitFor([this, count] { return starts().size() >= count; }, 10000);
}

void UrlOpenerTest::allowedAddressesArriveExactlyAsGiven_data() {
    QTest::addColumn<QString>("url");
    QTest::newRow("web") << QStringLiteral("https://thi.example.test/ket-qua?lop=12&ca=2#phong-3");
    // No shell sees the address, so none of this is expanded or split.
    QTest::newRow("shell characters")
        << QStringLiteral("http://127.0.0.1:8080/a;b?c=$(touch%20x)&d='e'*");
    // QUrl turns a scheme into small letters, so handing on the parsed address instead of the
    // given text would fail here.
    QTest::newRow("scheme in capitals") << QStringLiteral("HTTPS://thi.example.test/");
    QTest::newRow("mail") << QStringLiteral(
        "mailto:giam.thi@truong.example.test?subject=K%E1%BB%B3%20thi%20cu%E1%BB%91i%20k%E1%BB%B3");
    // The module sends folder addresses encoded like this.
    QTest::newRow("folder, encoded")
        << QUrl::fromLocalFile(QStringLiteral("/srv/Bài thi/Lớp 12 – Đề số 1"))
               .toString(QUrl::FullyEncoded);
    // The letters outside ASCII must arrive as they are, not percent-encoded on the way.
    QTest::newRow("folder, letters as written")
        << QStringLiteral("file:///srv/Bài%20thi/Lớp%2012%20–%20Đề%20số%201");
}

void UrlOpenerTest::allowedAddressesArriveExactlyAsGiven() {
    QFETCH(QString, url);
    const MethodReply reply = open(urlArguments(url));
    QVERIFY2(answeredNull(reply), qPrintable(describe(reply)));
    QVERIFY(waitForStarts(1));
    QCOMPARE(starts(), QList<QStringList>{{url}});
}

// Two codes are told apart: a readable address whose scheme is not allowed, or that has none, is
// unsupported_scheme; an address that is missing, empty, not text or malformed is bad_arguments.
void UrlOpenerTest::refusedCallsStartNothing_data() {
    QTest::addColumn<QJsonValue>("arguments");
    QTest::addColumn<QString>("code");
    const QString unsupported = QStringLiteral("unsupported_scheme");
    const QString bad = QStringLiteral("bad_arguments");
    QTest::newRow("script") << QJsonValue(urlArguments("javascript:alert(1)")) << unsupported;
    QTest::newRow("share") << QJsonValue(urlArguments("smb://server/bai-thi")) << unsupported;
    QTest::newRow("scheme in capitals")
        << QJsonValue(urlArguments("JavaScript:alert(1)")) << unsupported;
    // An address without a scheme could be taken for an option of xdg-open.
    QTest::newRow("no scheme, like an option") << QJsonValue(urlArguments("--help")) << unsupported;
    QTest::newRow("empty") << QJsonValue(urlArguments("")) << bad;
    QTest::newRow("broken percent sign")
        << QJsonValue(urlArguments("https://thi.example.test/%zz")) << bad;
    QTest::newRow("line break") << QJsonValue(urlArguments("https://thi.example.test/a\nb")) << bad;
    // Strict parsing wants spaces encoded, as the module sends them.
    QTest::newRow("bare space") << QJsonValue(urlArguments("file:///srv/Bài thi")) << bad;
    // A number is not turned into text.
    QTest::newRow("url not text") << QJsonValue(QJsonObject{{"url", 5}}) << bad;
    QTest::newRow("no url") << QJsonValue(QJsonObject{}) << bad;
    QTest::newRow("no arguments") << QJsonValue() << bad;
}

void UrlOpenerTest::refusedCallsStartNothing() {
    QFETCH(QJsonValue, arguments);
    QFETCH(QString, code);
    const MethodReply reply = open(arguments);
    QCOMPARE(reply.kind, MethodReply::Kind::Error);
    QCOMPARE(reply.errorCode, code);
    QVERIFY(!reply.errorMessage.isEmpty());

    // A start the refused call made would be recorded before this one's.
    const QString after = QStringLiteral("https://thi.example.test/after");
    // An allowed call after the refused one gives the test something to wait for, as a start that
    // never happens cannot be awaited. It also shows that the plugin still works after a refusal.
    QVERIFY(answeredNull(open(urlArguments(after))));
    QVERIFY(waitForStarts(1));
    QCOMPARE(starts(), QList<QStringList>{{after}});
}

void UrlOpenerTest::openerThatCannotStartFails_data() {
    QTest::addColumn<QByteArray>("program");  // empty: there is no xdg-open at all
    QTest::newRow("not on PATH") << QByteArray();
    // Here the file is found and may be executed, but the interpreter it names does not exist, so
    // the failure comes from running it rather than from looking it up.
    QTest::newRow("cannot be run") << QByteArray("#!/nonexistent/interpreter\n");
}

void UrlOpenerTest::openerThatCannotStartFails() {
    QFETCH(QByteArray, program);
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    if (!program.isEmpty()) {
        QVERIFY(writeProgram(bin.filePath(QStringLiteral("xdg-open")), program));
    }
    qputenv("PATH", QFile::encodeName(bin.path()));
    const MethodReply reply = open(urlArguments("https://thi.example.test/"));
    QCOMPARE(reply.kind, MethodReply::Kind::Error);
    QCOMPARE(reply.errorCode, QStringLiteral("open_failed"));
    // The message has to name the program that could not be started.
    QVERIFY2(reply.errorMessage.contains(QLatin1String("xdg-open")),
             qPrintable(reply.errorMessage));
}

void UrlOpenerTest::otherMethodsAreNotImplemented() {
    // The arguments are valid for open, so the method name alone decides the reply.
    const MethodReply reply = callPlugin(proctyl::url_opener::kChannel, "openUrl",
                                         urlArguments("https://thi.example.test/"));
    QCOMPARE(reply.kind, MethodReply::Kind::NoHandler);
    QVERIFY(starts().isEmpty());
}

QTEST_MAIN(UrlOpenerTest)
#include "tst_url_opener.moc"
