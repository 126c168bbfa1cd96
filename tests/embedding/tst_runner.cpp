// The runner as it is shipped: a bundle copied to a folder of its own, started as a process.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

enum class Module { TestModule, None, WithoutEntry };

// proctyl_host, the embedding and the plugins side by side, the module as data/app.so.
bool layOutBundle(const QTemporaryDir& folder, Module module) {
    const QDir bundle(folder.path());
    if (!bundle.mkpath(QStringLiteral("data/" PROCTYL_ASSET_FOLDER)) ||
        !QFile::copy(PROCTYL_HOST, bundle.filePath(QStringLiteral("proctyl_host"))) ||
        !QFile::copy(PROCTYL_EMBEDDING_LIBRARY,
                     bundle.filePath(QStringLiteral("libproctyl_embedding.so")))) {
        return false;
    }
    const QDir built = QFileInfo(QStringLiteral(PROCTYL_HOST)).dir();
    for (const QString& plugin : built.entryList({QStringLiteral("libproctyl_*_plugin.so")})) {
        if (!QFile::copy(built.filePath(plugin), bundle.filePath(plugin))) {
            return false;
        }
    }
    const QString app = bundle.filePath(QStringLiteral("data/app.so"));
    switch (module) {
        case Module::TestModule:
            return QFile::copy(PROCTYL_TEST_MODULE, app);
        case Module::WithoutEntry:
            return QFile::copy(PROCTYL_TEST_NO_ENTRY, app);
        case Module::None:
            return true;
    }
    return false;
}

struct Run {
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

Run runHost(const QTemporaryDir& folder, const QStringList& arguments) {
    QProcess host;
    // Qt complains on standard error when the session has none.
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    host.setProcessEnvironment(environment);
    // Started from elsewhere: the bundle must find its parts from its own folder.
    host.setWorkingDirectory(QDir::tempPath());
    host.start(QDir(folder.path()).filePath(QStringLiteral("proctyl_host")), arguments);
    if (!host.waitForFinished(30000)) {
        host.kill();
        host.waitForFinished();
        qWarning() << "the runner did not end";
        return {};
    }
    const bool crashed = host.exitStatus() != QProcess::NormalExit;
    return {crashed ? -1 : host.exitCode(), host.readAllStandardOutput(),
            host.readAllStandardError()};
}

}  // namespace

Q_DECLARE_METATYPE(Module)

class RunnerTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheModuleAndEndsWhenItQuits();
    void failsWithoutAUsableModule_data();
    void failsWithoutAUsableModule();
    void aModuleWithoutItsPageEndsTheProgram();
};

void RunnerTest::showsTheModuleAndEndsWhenItQuits() {
    QTemporaryDir folder;
    QVERIFY(layOutBundle(folder, Module::TestModule));
    // A late root: the window still waits for the first frame.
    const QStringList arguments{QStringLiteral("--root-delay-ms=50"),
                                QStringLiteral("--quit-after-first-frame"),
                                QStringLiteral("Grüße, ĉiuj"), QStringLiteral("two words")};
    const Run run = runHost(folder, arguments);
    QVERIFY2(run.exitCode == 0, run.standardError.constData());

    const QJsonObject report = QJsonDocument::fromJson(run.standardOutput.trimmed()).object();
    QVERIFY2(!report.isEmpty(), run.standardOutput + run.standardError);
    QCOMPARE(report.value("visible"), QJsonValue(true));
    QCOMPARE(report.value("title"), QJsonValue("Talvir Proctyl"));
    QCOMPARE(report.value("width"), QJsonValue(760));
    QCOMPARE(report.value("height"), QJsonValue(820));
    QCOMPARE(report.value("arguments").toArray(), QJsonArray::fromStringList(arguments));
    QCOMPARE(report.value("assets").toString(),
             QDir(folder.path()).filePath(QStringLiteral("data/" PROCTYL_ASSET_FOLDER)));
}

void RunnerTest::failsWithoutAUsableModule_data() {
    QTest::addColumn<Module>("module");
    QTest::newRow("no data/app.so") << Module::None;
    QTest::newRow("app.so without the entry") << Module::WithoutEntry;
}

void RunnerTest::failsWithoutAUsableModule() {
    QFETCH(Module, module);
    QTemporaryDir folder;
    QVERIFY(layOutBundle(folder, module));
    const Run run = runHost(folder, {});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.standardError, QByteArray("Failed to create view controller.\n"));
    QCOMPARE(run.standardOutput, QByteArray());
}

// A module that cannot make its page ends the program as a runner that cannot make its view does:
// exit code 1 and one line on standard error, not a program running on with no window.
void RunnerTest::aModuleWithoutItsPageEndsTheProgram() {
    QTemporaryDir folder;
    QVERIFY(layOutBundle(folder, Module::TestModule));
    const Run run = runHost(folder, {QStringLiteral("--fail=The page is\nmissing.")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.standardError, QByteArray("The page is missing.\n"));
    QCOMPARE(run.standardOutput, QByteArray());
}

QTEST_GUILESS_MAIN(RunnerTest)
#include "tst_runner.moc"
