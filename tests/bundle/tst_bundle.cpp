#include "tst_bundle.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The bundle as built, copied to another folder and started there: the panel must find the
// simulated tool beside itself and read the status from it again and again.

namespace {

bool copyTree(const QString& from, const QString& to) {
    if (!QDir().mkpath(to)) return false;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target)) return false;
        } else if (!QFile::copy(source, target)) {
            return false;
        }
    }
    return true;
}

int statusReads(const QString& callRecord) {
    QFile file(callRecord);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    int reads = 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.contains("\"status\"") && line.contains("\"--json\"")) ++reads;
    return reads;
}

}  // namespace

void TestBundle::copiedBundleReadsItsOwnServerEveryFiveSeconds() {
    QTemporaryDir place;
    const QString bundle = place.filePath("Phòng thi/bundle");
    QVERIFY(QDir().mkpath(bundle));
    const QString built = QStringLiteral(BUNDLE_DIR);
    // Only what an installation holds: the runner, the embedding and plugins, the module, the tool.
    QVERIFY(QFile::copy(built + "/proctyl_host", bundle + "/proctyl_host"));
    QVERIFY(QFile::copy(built + "/libproctyl_embedding.so", bundle + "/libproctyl_embedding.so"));
    for (const QString& plugin : QDir(built).entryList({"libproctyl_*_plugin.so"}))
        QVERIFY(QFile::copy(built + "/" + plugin, bundle + "/" + plugin));
    QVERIFY(copyTree(built + "/data", bundle + "/data"));
    QVERIFY(QDir().mkpath(bundle + "/server/bin"));
    QVERIFY(QFile::copy(built + "/server/bin/talvir-proctyl.exe", bundle + "/server/bin/talvir-proctyl.exe"));

    QProcess panel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("TALVIR_SIM_ROOT");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", place.path());
    environment.insert("XDG_RUNTIME_DIR", place.path());
    panel.setProcessEnvironment(environment);
    panel.start(bundle + "/proctyl_host", {});
    QVERIFY(panel.waitForStarted());

    const QString record = bundle + "/server/calls.jsonl";
    QTRY_VERIFY_WITH_TIMEOUT(statusReads(record) >= 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(statusReads(record) >= 2, 12000);
    QCOMPARE(panel.state(), QProcess::Running);
    panel.kill();
    panel.waitForFinished();
}

QTEST_GUILESS_MAIN(TestBundle)
