// The runner as it is shipped: a bundle copied to a folder of its own, started as a process.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>
#include <memory>

#include "x_work_area.h"

namespace {

// What goes in as data/app.so: the test module, nothing at all, or a library that lacks the entry.
enum class Module { TestModule, None, WithoutEntry };

// proctyl_host, the embedding and the plugins side by side, the module as data/app.so.
bool layOutBundle(const QTemporaryDir& folder, Module module) {
    const QDir bundle(folder.path());
    // The folders come first, since QFile::copy does not create them. This also makes data, where
    // app.so goes; the asset folder itself stays empty.
    if (!bundle.mkpath(QStringLiteral("data/" PROCTYL_ASSET_FOLDER)) ||
        !QFile::copy(PROCTYL_HOST, bundle.filePath(QStringLiteral("proctyl_host"))) ||
        !QFile::copy(PROCTYL_EMBEDDING_LIBRARY,
                     bundle.filePath(QStringLiteral("libproctyl_embedding.so")))) {
        return false;
    }
    // The plugins are found by name pattern beside the built runner, so a new one is picked up
    // without a change here. Finding none is not an error.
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
    // Reached only with a value outside the enum, as each case above returns.
    return false;
}

struct Run {
    // -1 stands for a run without a usable exit code, a crash or a timeout, and so matches neither
    // the 0 nor the 1 that the tests expect.
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

Run runHost(const QTemporaryDir& folder, const QStringList& arguments,
            const QString& platform = QString(), const QString& runtimeFolder = QString()) {
    QProcess host;
    // Qt complains on standard error when the session has none.
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       runtimeFolder.isEmpty() ? runtime.path() : runtimeFolder);
    if (!platform.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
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

// A runner that stays open, started in `runtime` as the user's runtime folder.
struct OpenRunner {
    OpenRunner(const QTemporaryDir& folder, const QString& runtime) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        process.setProcessEnvironment(environment);
        process.start(QDir(folder.path()).filePath(QStringLiteral("proctyl_host")), {});
    }
    ~OpenRunner() {
        process.kill();
        process.waitForFinished();
    }
    // What a failed check says of it: whether it still runs, and what it wrote on stderr.
    QByteArray account() {
        const QByteArray state = process.state() == QProcess::Running
                                     ? QByteArray("running")
                                     : "ended with " + QByteArray::number(process.exitCode());
        return state + "; stderr: " + process.readAllStandardError();
    }
    QProcess process;
};

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(5000);
    return process.readAllStandardOutput();
}

// The shown top-level window of the process `pid` on this X server, or 0.
QByteArray windowOf(qint64 pid) {
    for (int attempt = 0; attempt < 150; ++attempt) {
        const QByteArray found =
            run(QStringLiteral("xdotool"), {"search", "--all", "--onlyvisible", "--pid",
                                            QString::number(pid), "--name", "^Talvir Proctyl$"})
                .trimmed();
        if (!found.isEmpty())
            return found.split('\n').first();
        QTest::qWait(100);
    }
    return {};
}

// The windows of the root, bottom first, as decimal ids (xwininfo lists the top one first).
QList<QByteArray> stacking() {
    QList<QByteArray> order;
    for (const QByteArray& line :
         run(QStringLiteral("xwininfo"), {"-root", "-children"}).split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith("0x"))
            order.prepend(QByteArray::number(trimmed.split(' ').first().toULongLong(nullptr, 16)));
    }
    return order;
}

bool onOffscreen() {
    return qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen"));
}

// The offscreen platform with one screen of `size`, written into `folder`.
QString offscreenScreen(const QTemporaryDir& folder, QSize size) {
    const QString path = QDir(folder.path()).filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    file.write(
        QJsonDocument(QJsonObject{{"screens", QJsonArray{QJsonObject{{"name", "screen"},
                                                                     {"x", 0},
                                                                     {"y", 0},
                                                                     {"width", size.width()},
                                                                     {"height", size.height()},
                                                                     {"logicalDpi", 96},
                                                                     {"logicalBaseDpi", 96},
                                                                     {"dpr", 1}}}}})
            .toJson());
    return QStringLiteral("offscreen:configfile=") + path;
}

// The window's size in the test module's report of its first frame.
QSize reportedSize(const Run& run) {
    const QJsonObject report = QJsonDocument::fromJson(run.standardOutput.trimmed()).object();
    return {report.value("width").toInt(), report.value("height").toInt()};
}

}  // namespace

// Lets the enum be a data column of the test below.
Q_DECLARE_METATYPE(Module)

class RunnerTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheModuleAndEndsWhenItQuits();
    void windowFitsTheRoomOfItsScreen_data();
    void windowFitsTheRoomOfItsScreen();
    void windowFitsBesideTheDesktopsPanel();
    void failsWithoutAUsableModule_data();
    void failsWithoutAUsableModule();
    void secondStartBringsTheFirstForwardAndEnds();
    void noSessionFilesInAFolderOthersMayWrite();
    void aModuleWithoutItsPageEndsTheProgram();
};

void RunnerTest::showsTheModuleAndEndsWhenItQuits() {
    QTemporaryDir folder;
    QVERIFY(layOutBundle(folder, Module::TestModule));
    // A late root: the window still waits for the first frame.
    const QStringList arguments{QStringLiteral("--root-delay-ms=50"),
                                QStringLiteral("--quit-after-first-frame"),
                                QStringLiteral("Grüße, ĉiuj"), QStringLiteral("two words")};
    // A screen with room for the whole window.
    const Run run = runHost(folder, arguments,
                            onOffscreen() ? offscreenScreen(folder, {1920, 1200}) : QString());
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

// The window asks for 760 x 820 and takes no more than the room its screen gives windows: on a
// small laptop the bottom of the page would otherwise lie below the screen.
void RunnerTest::windowFitsTheRoomOfItsScreen_data() {
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("window");
    QTest::newRow("room for all of it") << QSize(1920, 1200) << QSize(760, 820);
    QTest::newRow("exactly its size") << QSize(760, 820) << QSize(760, 820);
    QTest::newRow("1366 x 768 less a 40-pixel panel") << QSize(1366, 728) << QSize(760, 728);
    QTest::newRow("1280 x 720 less a 40-pixel panel") << QSize(1280, 680) << QSize(760, 680);
    QTest::newRow("narrower and lower") << QSize(640, 480) << QSize(640, 480);
}

void RunnerTest::windowFitsTheRoomOfItsScreen() {
    QFETCH(QSize, room);
    QFETCH(QSize, window);
    if (!onOffscreen()) {
        QSKIP("sizes its screen through the offscreen platform");
    }
    QTemporaryDir folder;
    QVERIFY(layOutBundle(folder, Module::TestModule));
    const Run run = runHost(folder, {QStringLiteral("--quit-after-first-frame")},
                            offscreenScreen(folder, room));
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    QCOMPARE(reportedSize(run), window);
}

// On an X server, the room is the screen less what the desktop's panels take (the work area).
void RunnerTest::windowFitsBesideTheDesktopsPanel() {
    if (onOffscreen() || qEnvironmentVariableIsEmpty("DISPLAY")) {
        QSKIP("needs an X server (scripts/on-xvfb gives it one)");
    }
    const XWorkArea panel(0, 0, 1280, 700);
    QVERIFY(panel.set());
    QTemporaryDir folder;
    QVERIFY(layOutBundle(folder, Module::TestModule));
    const Run run = runHost(folder, {QStringLiteral("--quit-after-first-frame")});
    QVERIFY2(run.exitCode == 0, run.standardError.constData());
    QCOMPARE(reportedSize(run), QSize(760, 700));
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
    // All of standard error is compared, so a single extra warning fails the test; the runtime
    // folder set in runHost() keeps Qt from printing one.
    QCOMPARE(run.standardError, QByteArray("Failed to create view controller.\n"));
    QCOMPARE(run.standardOutput, QByteArray());
}

// One panel per session: a second start on the same display, with the same runtime folder, ends
// at once with exit code 0 and brings the first panel above the window that covered it, with the
// keyboard; it opens no window of its own. A first panel killed without tidying up leaves its
// socket behind, and the next start takes its place all the same.
void RunnerTest::secondStartBringsTheFirstForwardAndEnds() {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != u"xcb")
        QSKIP("one panel per session is for panels on a screen: the X11 run tests it");
    QTemporaryDir folder;
    QVERIFY(layOutBundle(folder, Module::TestModule));
    QTemporaryDir runtime;
    QTemporaryDir otherRuntime;  // a panel of another session, to cover the first
    auto first = std::make_unique<OpenRunner>(folder, runtime.path());
    const QByteArray firstWindow = windowOf(first->process.processId());
    QVERIFY2(!firstWindow.isEmpty(), first->account().constData());
    OpenRunner cover(folder, otherRuntime.path());
    const QByteArray coverWindow = windowOf(cover.process.processId());
    QVERIFY2(!coverWindow.isEmpty(), cover.account().constData());
    QVERIFY(stacking().indexOf(firstWindow) < stacking().indexOf(coverWindow));

    const Run second = runHost(folder, {}, {}, runtime.path());
    QCOMPARE(second.exitCode, 0);
    QCOMPARE(second.standardError, QByteArray());
    QTRY_VERIFY(stacking().indexOf(firstWindow) > stacking().indexOf(coverWindow));
    QTRY_COMPARE(run(QStringLiteral("xdotool"), {"getwindowfocus"}).trimmed(), firstWindow);
    QCOMPARE(first->process.state(), QProcess::Running);

    first.reset();  // killed: its socket stays behind
    auto again = std::make_unique<OpenRunner>(folder, runtime.path());
    QVERIFY(!windowOf(again->process.processId()).isEmpty());
    QCOMPARE(runHost(folder, {}, {}, runtime.path()).exitCode, 0);
    QCOMPARE(again->process.state(), QProcess::Running);
}

// A runtime folder that others may write to is not the user's own: the panel keeps nothing of its
// session there.
void RunnerTest::noSessionFilesInAFolderOthersMayWrite() {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != u"xcb")
        QSKIP("one panel per session is for panels on a screen: the X11 run tests it");
    QTemporaryDir folder;
    QVERIFY(layOutBundle(folder, Module::TestModule));
    QTemporaryDir shared;
    QVERIFY(QFile::setPermissions(shared.path(), QFileDevice::Permissions(0x7777)));
    OpenRunner panel(folder, shared.path());
    QVERIFY(!windowOf(panel.process.processId()).isEmpty());
    QCOMPARE(QDir(shared.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList());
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

// The test itself opens no window, so it does without a GUI application; the runner is a process
// of its own and creates what it needs.
QTEST_GUILESS_MAIN(RunnerTest)
#include "tst_runner.moc"
