/*
 * Runs the file-backed language store on temporary folders, so the real home folder stays
 * untouched. Before each test the environment is pointed at one of them; the test then writes or
 * reads the language file directly and compares that with what loading and saving did. The stores
 * are short-lived temporaries, so a saved code can reach a later load through the file alone.
 */
#include "tst_lang_store.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include "app/l10n/lang_store.h"

using proctyl::FileHostLangStore;

namespace {

// Truncating drops the old content, so a test starts from exactly these bytes.
void write(const QString& folder, const QByteArray& content) {
    QFile file(folder + "/.talvir-proctyl-lang");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The marker keeps a file that cannot be opened apart from one that is empty.
QByteArray read(const QString& folder) {
    QFile file(folder + "/.talvir-proctyl-lang");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

// The old values must be read before the lines below replace them. With USERPROFILE unset, HOME
// alone decides unless a test sets the other.
void TestLangStore::init() {
    savedHome_ = qgetenv("HOME");
    savedProfile_ = qgetenv("USERPROFILE");
    qputenv("HOME", home_.path().toUtf8());
    qunsetenv("USERPROFILE");
    // Both folders outlive a single test, so a file left by one data row would be found by the
    // next, and "missing" would fail.
    QFile::remove(home_.filePath(".talvir-proctyl-lang"));
    QFile::remove(profile_.filePath(".talvir-proctyl-lang"));
}

void TestLangStore::cleanup() {
    qputenv("HOME", savedHome_);
    // qgetenv gives an empty array for an unset variable, so empty is taken here as "was not set".
    if (savedProfile_.isEmpty())
        qunsetenv("USERPROFILE");
    else
        qputenv("USERPROFILE", savedProfile_);
}

// White space around the code is dropped, but the rest must match exactly: " \ten\r\n" loads as
// "en", while "EN" and "en_US" load as nothing.
void TestLangStore::load_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("loaded");  // "" for none
    QTest::newRow("en") << QByteArray("en") << true << "en";
    QTest::newRow("vi") << QByteArray("vi") << true << "vi";
    QTest::newRow("vi and a line break") << QByteArray("vi\n") << true << "vi";
    QTest::newRow("white space around") << QByteArray(" \ten\r\n") << true << "en";
    QTest::newRow("upper case") << QByteArray("EN") << true << "";
    QTest::newRow("another language") << QByteArray("fr") << true << "";
    QTest::newRow("with a country") << QByteArray("en_US") << true << "";
    QTest::newRow("empty") << QByteArray("") << true << "";
    // The byte 0xFF occurs nowhere in valid UTF-8, so the text cannot be decoded.
    QTest::newRow("not UTF-8") << QByteArray("v\xffi") << true << "";
    QTest::newRow("missing") << QByteArray() << false << "";
}

void TestLangStore::load() {
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, loaded);
    if (exists)
        write(home_.path(), content);
    const auto code = FileHostLangStore().load();
    // No value and an empty text compare equal here, which lets "" stand for none in the rows.
    QCOMPARE(code.value_or(QString()), loaded);
}

void TestLangStore::saveWritesTheCodeAlone() {
    // Longer than the code saved next: a save that did not cut the file would leave the tail
    // behind.
    write(home_.path(), "en\nsomething older");
    FileHostLangStore().save("vi");
    QCOMPARE(read(home_.path()), QByteArray("vi"));
    QCOMPARE(FileHostLangStore().load().value_or(QString()), QString("vi"));
}

void TestLangStore::homeWinsOverUserProfile() {
    qputenv("USERPROFILE", profile_.path().toUtf8());
    // Different codes in the two files show which one was read.
    write(home_.path(), "vi");
    write(profile_.path(), "en");
    QCOMPARE(FileHostLangStore().load().value_or(QString()), QString("vi"));
    FileHostLangStore().save("en");
    QCOMPARE(read(home_.path()), QByteArray("en"));
    // The profile file held "en" already, so only after this change would a save that wrote there
    // too be noticed.
    write(profile_.path(), "vi");
    FileHostLangStore().save("en");
    QCOMPARE(read(profile_.path()), QByteArray("vi"));
}

// A variable set to the empty text names no folder: it counts as unset, never as the working
// folder.
void TestLangStore::homeFolderFromTheEnvironment_data() {
    QTest::addColumn<bool>("homeSet");
    QTest::addColumn<bool>("profileSet");
    QTest::addColumn<bool>("profileEmpty");
    QTest::addColumn<bool>("inProfile");  // else no file at all
    QTest::newRow("no HOME") << false << true << false << true;
    QTest::newRow("empty HOME") << true << true << false << true;
    QTest::newRow("neither") << false << false << false << false;
    QTest::newRow("empty HOME, no USERPROFILE") << true << false << false << false;
    QTest::newRow("both empty") << true << true << true << false;
}

void TestLangStore::homeFolderFromTheEnvironment() {
    QFETCH(bool, homeSet);
    QFETCH(bool, profileSet);
    QFETCH(bool, profileEmpty);
    QFETCH(bool, inProfile);
    // init() has set HOME to a folder, so both cases must undo that; USERPROFILE is already unset.
    homeSet ? qputenv("HOME", "") : qunsetenv("HOME");
    if (profileSet)
        qputenv("USERPROFILE", profileEmpty ? QByteArray() : profile_.path().toUtf8());
    QTemporaryDir working;
    // Declared after the folder, so it runs first at the end: the process leaves the folder before
    // it is deleted, on a failed check too.
    const auto back = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    QVERIFY(QDir::setCurrent(working.path()));
    write(working.path(), "vi");  // what a relative path would find
    if (inProfile)
        write(profile_.path(), "en");

    QCOMPARE(FileHostLangStore().load().value_or(QString()), inProfile ? QString("en") : QString());
    FileHostLangStore().save("vi");  // with no folder: nothing happens, nothing fails
    // The second code differs from the "vi" in the working folder, so a save that landed there
    // would show below.
    FileHostLangStore().save("en");
    QCOMPARE(FileHostLangStore::file().has_value(), inProfile);
    QCOMPARE(read(profile_.path()), inProfile ? QByteArray("en") : QByteArray("<missing>"));
    QCOMPARE(read(working.path()), QByteArray("vi"));
}

void TestLangStore::unwritableHomeIsSilent() {
    // The parent folders do not exist, so the file cannot be created; the empty load confirms that
    // nothing was stored.
    qputenv("HOME", home_.filePath("no/such/folder").toUtf8());
    FileHostLangStore().save("vi");
    QVERIFY(!FileHostLangStore().load());
}

QTEST_GUILESS_MAIN(TestLangStore)
