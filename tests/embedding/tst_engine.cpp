// Creating the engine: the module and its entry, paths taken from the executable's folder, the
// arguments, and the plugins' registrars.
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include "test_support.h"

using namespace proctyl::test;

namespace {

// The last call the handler saw. It holds copies, so the texts can be read after the handler has
// returned.
struct StartupCall {
    QByteArray method;
    QByteArray arguments;
};

// data is the test's StartupCall, which a further call would overwrite.
void noteStartupCall(const char* method, const char* arguments, ProctylMethodResultRef result,
                     void* data) {
    *static_cast<StartupCall*>(data) = {method, arguments};
    // The call is completed with no value; the test looks at what arrived, not at the answer.
    ProctylMethodResultSuccess(result, nullptr);
}

QString executableFolder() {
    // The link is resolved first, then section() drops the last part: /a/b/tst_engine becomes
    // /a/b, without a slash at the end.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section('/', 0, -2);
}

}  // namespace

// Qt Test runs the private slots in order as tests. A slot whose name ends in _data is not a test
// itself: it fills the rows for the slot it is named after.
class EngineTest : public QObject {
    Q_OBJECT

private slots:
    void creationFailsWithoutModuleOrEntry_data();
    void creationFailsWithoutModuleOrEntry();
    void entryIsTheDefaultOrTheNamedOne_data();
    void entryIsTheDefaultOrTheNamedOne();
    void relativePathsStartAtTheExecutable_data();
    void relativePathsStartAtTheExecutable();
    void argumentsReachTheModuleInOrder();
    void callsFromTheEntryReachPluginsRegisteredAfterIt();
    void registrarsAreOnePerNameAndSeeTheView();
};

void EngineTest::creationFailsWithoutModuleOrEntry_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("no such file") << QStringLiteral("/nonexistent/app.so") << QByteArray();
    QTest::newRow("no module path") << QString() << QByteArray();
    // This file exists and is a library, so the failure has to come from looking up the entry, not
    // from loading.
    QTest::newRow("library without the entry")
        << QStringLiteral(PROCTYL_TEST_NO_ENTRY) << QByteArray();
    QTest::newRow("named entry missing")
        << QStringLiteral(PROCTYL_TEST_MODULE) << QByteArray("proctyl_no_such_entry");
}

void EngineTest::creationFailsWithoutModuleOrEntry() {
    QFETCH(QString, module);
    QFETCH(QByteArray, entry);
    // An empty entry is passed as null, which asks for the default entry. Only the last row names
    // one.
    QVERIFY(createEngine({{}, module, entry.isEmpty() ? nullptr : entry.constData()}) == nullptr);
}

void EngineTest::entryIsTheDefaultOrTheNamedOne_data() {
    QTest::addColumn<QByteArray>("entry");
    // constData() of a null QByteArray still points to an empty text, so the bytes alone cannot
    // tell a null name from an empty one. The flag does, and both must start the default entry.
    QTest::addColumn<bool>("entryIsNull");
    QTest::addColumn<QString>("started");
    QTest::newRow("none") << QByteArray() << true << QStringLiteral("default");
    QTest::newRow("empty") << QByteArray("") << false << QStringLiteral("default");
    QTest::newRow("named") << QByteArray("proctyl_test_module_alt_main") << false
                           << QStringLiteral("alt");
}

void EngineTest::entryIsTheDefaultOrTheNamedOne() {
    QFETCH(QByteArray, entry);
    QFETCH(bool, entryIsNull);
    QFETCH(QString, started);
    Controller controller = startModule(
        {{}, QStringLiteral(PROCTYL_TEST_MODULE), entryIsNull ? nullptr : entry.constData()});
    QVERIFY(controller);
    // The name comes from the module itself, so it shows which entry really ran and not just that
    // one did.
    QCOMPARE(testModuleEntry(), started);
}

void EngineTest::relativePathsStartAtTheExecutable_data() {
    QTest::addColumn<QString>("assets");
    QTest::addColumn<QString>("expected");
    const QString folder = executableFolder();
    QTest::newRow("relative") << QStringLiteral("data/" PROCTYL_ASSET_FOLDER)
                              << folder + QStringLiteral("/data/" PROCTYL_ASSET_FOLDER);
    // The parent step must be resolved and not merely appended: from /a/b the expected path is
    // /a/shared/assets, not /a/b/../shared/assets.
    QTest::newRow("relative upwards")
        << QStringLiteral("../shared/assets")
        << QFileInfo(folder + "/..").canonicalFilePath() + QStringLiteral("/shared/assets");
    // An absolute path must come back unchanged, with its letters outside ASCII intact after the
    // trip through a wide string.
    QTest::newRow("absolute") << QStringLiteral("/opt/Grüße/assets")
                              << QStringLiteral("/opt/Grüße/assets");
}

void EngineTest::relativePathsStartAtTheExecutable() {
    QFETCH(QString, assets);
    QFETCH(QString, expected);
    // The module too is named relative to the executable.
    const QString module = QDir(executableFolder()).relativeFilePath(PROCTYL_TEST_MODULE);
    // Guards the premise of the test: with an absolute path here, loading the module would say
    // nothing about relative ones.
    QVERIFY(QDir::isRelativePath(module));
    Controller controller = startModule({{}, module, nullptr, assets});
    QVERIFY(controller);
    QCOMPARE(testModuleHost()->assetsPath(), expected);
}

void EngineTest::argumentsReachTheModuleInOrder() {
    // The third argument is empty and must still arrive, so four are expected. The others try
    // letters outside ASCII and a space that must not split an argument.
    const QStringList arguments{QStringLiteral("--server=https://127.0.0.1:8443"),
                                QStringLiteral("Grüße, ĉiuj 試験"), QString(),
                                QStringLiteral("two words")};
    Controller controller = startModule({arguments});
    QVERIFY(controller);
    QCOMPARE(testModuleHost()->arguments(), arguments);

    // The first controller is still alive here. The hook reports the last start, so the list must
    // now be empty and not the one from before.
    Controller withoutArguments = startModule({});
    QVERIFY(withoutArguments);
    QCOMPARE(testModuleHost()->arguments(), QStringList());
}

void EngineTest::callsFromTheEntryReachPluginsRegisteredAfterIt() {
    // As the runner does: the controller runs the entry, then the plugins register.
    const QStringList arguments{QStringLiteral("--call-at-start"), QStringLiteral("é")};
    Controller controller = startModule({arguments});
    QVERIFY(controller);
    StartupCall call;
    ProctylMessengerSetMethodCallHandler(
        messengerOf(ProctylViewControllerGetEngine(controller.get())), "proctyl.test/startup",
        noteStartupCall, &call);
    // The call was made before this handler existed, so it must have been kept. Delivery may need
    // the event loop, hence the wait.
    QTRY_COMPARE(call.method, QByteArray("started"));
    // The module sends its whole argument list, the switch included. Comparing parsed JSON leaves
    // the spacing of the text open.
    QCOMPARE(QJsonDocument::fromJson(call.arguments).array(),
             QJsonArray::fromStringList(arguments));
}

void EngineTest::registrarsAreOnePerNameAndSeeTheView() {
    ProctylEngineRef engine = createEngine({});
    QVERIFY(engine);
    ProctylPluginRegistrarRef screen = ProctylEngineGetPluginRegistrar(engine, "screen");
    QVERIFY(screen != nullptr);
    // Asking twice for one name gives the same registrar, while another name gives another one.
    QCOMPARE(ProctylEngineGetPluginRegistrar(engine, "screen"), screen);
    ProctylPluginRegistrarRef window = ProctylEngineGetPluginRegistrar(engine, "window");
    QVERIFY(window != screen);
    QVERIFY(ProctylPluginRegistrarGetMessenger(screen) != nullptr);
    // The engine has no view yet. The same registrar, fetched before the controller exists, must
    // report the view once there is one.
    QVERIFY(ProctylPluginRegistrarGetView(screen) == nullptr);

    Controller controller(ProctylViewControllerCreate(100, 100, engine));
    QVERIFY(controller);
    QCOMPARE(ProctylViewControllerGetEngine(controller.get()), engine);
    QCOMPARE(ProctylPluginRegistrarGetView(screen), ProctylViewControllerGetView(controller.get()));

    // Names count per engine: "screen" of a second engine is a different registrar. This engine
    // never gets a controller, so the test destroys it itself.
    ProctylEngineRef unused = createEngine({});
    QVERIFY(unused);
    QVERIFY(ProctylEngineGetPluginRegistrar(unused, "screen") != screen);
    QVERIFY(ProctylEngineDestroy(unused));
    QVERIFY(!ProctylEngineDestroy(nullptr));
}

QTEST_MAIN(EngineTest)
#include "tst_engine.moc"
