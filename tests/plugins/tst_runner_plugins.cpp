// The runner as shipped, with its three plugins: a module's call on each channel is answered by
// the plugin, found beside the runner in a copied bundle.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

// proctyl_host, the embedding and the plugins side by side, the caller module as data/app.so.
bool layOutBundle(const QString& folder) {
    const QDir bundle(folder);
    // PROCTYL_HOST is the path of the built runner; its libraries are taken from the same folder.
    const QDir built = QFileInfo(QStringLiteral(PROCTYL_HOST)).dir();
    // The pattern picks up the embedding and the plugins by name, so another library named this
    // way joins the bundle without a change here.
    QStringList parts = built.entryList({QStringLiteral("libproctyl_*.so")});
    parts.append(QStringLiteral("proctyl_host"));
    // The order matters: mkpath() also creates data/, into which the copy after it writes app.so.
    // Without the embedding in the list the layout fails here, before anything is copied.
    if (!parts.contains(QStringLiteral("libproctyl_embedding.so")) ||
        !bundle.mkpath(QStringLiteral("data/" PROCTYL_ASSET_FOLDER)) ||
        !QFile::copy(PROCTYL_CALLER_MODULE, bundle.filePath(QStringLiteral("data/app.so")))) {
        return false;
    }
    // Stops at the first copy that fails. QFile::copy() does not overwrite, so the folder must not
    // hold these files yet.
    return std::all_of(parts.begin(), parts.end(), [&](const QString& part) {
        return QFile::copy(built.filePath(part), bundle.filePath(part));
    });
}

// Records its one argument, as the URL opener's stand-in for the desktop's handler.
constexpr const char* kStandIn =
    "#!/bin/sh\n"
    "printf '%s' \"$1\" > \"$PROCTYL_TEST_RECORD.part\" && "
    "mv \"$PROCTYL_TEST_RECORD.part\" \"$PROCTYL_TEST_RECORD\"\n";

}  // namespace

// Declared in a .cpp file, which is why the file ends by including its own .moc.
class RunnerPluginsTest : public QObject {
    Q_OBJECT

private slots:
    void everyChannelIsAnswered();
};

void RunnerPluginsTest::everyChannelIsAnswered() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir place(folder.path());
    // A space and a letter outside ASCII, so the runner has to find its parts under such a path
    // too.
    const QString bundle = place.filePath(QStringLiteral("Phòng thi"));
    QVERIFY(layOutBundle(bundle));
    const QString bin = place.filePath(QStringLiteral("bin"));
    QVERIFY(place.mkpath(bin));
    // Carries the name of the desktop's opener, and its folder is put first in PATH below, so a
    // lookup finds it before the real one.
    QFile standIn(QDir(bin).filePath(QStringLiteral("xdg-open")));
    QVERIFY(standIn.open(QIODevice::WriteOnly) && standIn.write(kStandIn) > 0 &&
            standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Closing writes out what is still buffered, so the script is complete before the runner
    // starts.
    standIn.close();
    const QString record = place.filePath(QStringLiteral("opened"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       bin + ':' + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("PROCTYL_TEST_RECORD"), record);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    const QString address = QStringLiteral("https://thi.example.test/ket-qua");
    // Flattened into groups of three, the form the caller module reads. Its answers come back in
    // this order, so the indexes below follow it.
    const QList<QStringList> calls{
        {"talvir/screen_info", "displays", "null"},
        {"talvir/url_opener", "open", R"({"url": ")" + address + R"("})"},
        {"talvir/window_control", "ensureInitialized", "null"},
        {"talvir/window_control", "setFullScreen", "{}"},
    };
    QStringList arguments;
    for (const QStringList& call : calls) {
        arguments += call;
    }
    QProcess host;
    host.setProcessEnvironment(environment);
    // Not the bundle's folder, so the plugins cannot be found through the working directory.
    host.setWorkingDirectory(QDir::tempPath());
    host.start(QDir(bundle).filePath(QStringLiteral("proctyl_host")), arguments);
    if (!host.waitForFinished(30000)) {
        // The second wait lets the killed process end before the QProcess object is destroyed.
        host.kill();
        host.waitForFinished();
        QFAIL("the runner did not end");
    }
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    const QByteArray output = host.readAllStandardOutput();
    QVERIFY2(host.exitCode() == 0, host.readAllStandardError().constData());

    const QJsonArray answers = QJsonDocument::fromJson(output).array();
    QCOMPARE(answers.size(), 4);
    const QJsonObject displays = answers.at(0).toObject();
    QCOMPARE(displays.value("kind"), QJsonValue("success"));
    QStringList names;
    for (const QJsonValue& display : displays.value("value").toArray()) {
        names.append(display.toObject().value("name").toString());
    }
    QCOMPARE(names, (QStringList{"left", "right"}));
    QCOMPARE(answers.at(1).toObject(), (QJsonObject{{"kind", "success"}, {"value", QJsonValue()}}));
    QCOMPARE(answers.at(2).toObject(), (QJsonObject{{"kind", "success"}, {"value", QJsonValue()}}));
    // setFullScreen was sent an empty object, so the plugin has to answer with an error instead of
    // success.
    QCOMPARE(answers.at(3).toObject().value("code"), QJsonValue("bad_arguments"));

    // The opener may still be running when the runner has ended, hence the polling. The script
    // renames a finished file into place, so once the record exists its text is whole.
    QTRY_VERIFY(QFile::exists(record));
    QFile opened(record);
    QVERIFY(opened.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(opened.readAll()), address);
}

QTEST_GUILESS_MAIN(RunnerPluginsTest)
#include "tst_runner_plugins.moc"
