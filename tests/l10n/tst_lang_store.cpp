#include "tst_lang_store.h"

#include <QFile>
#include <QTest>

#include "app/l10n/lang_store.h"

using proctyl::FileHostLangStore;

namespace {

void write(const QString& folder, const QByteArray& content) {
    QFile file(folder + "/.talvir-proctyl-lang");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray read(const QString& folder) {
    QFile file(folder + "/.talvir-proctyl-lang");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

void TestLangStore::init() {
    savedHome_ = qgetenv("HOME");
    savedProfile_ = qgetenv("USERPROFILE");
    qputenv("HOME", home_.path().toUtf8());
    qunsetenv("USERPROFILE");
    QFile::remove(home_.filePath(".talvir-proctyl-lang"));
    QFile::remove(profile_.filePath(".talvir-proctyl-lang"));
}

void TestLangStore::cleanup() {
    qputenv("HOME", savedHome_);
    if (savedProfile_.isEmpty())
        qunsetenv("USERPROFILE");
    else
        qputenv("USERPROFILE", savedProfile_);
}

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
    QTest::newRow("not UTF-8") << QByteArray("v\xffi") << true << "";
    QTest::newRow("missing") << QByteArray() << false << "";
}

void TestLangStore::load() {
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, loaded);
    if (exists) write(home_.path(), content);
    const auto code = FileHostLangStore().load();
    QCOMPARE(code.value_or(QString()), loaded);
}

void TestLangStore::saveWritesTheCodeAlone() {
    write(home_.path(), "en\nsomething older");
    FileHostLangStore().save("vi");
    QCOMPARE(read(home_.path()), QByteArray("vi"));
    QCOMPARE(FileHostLangStore().load().value_or(QString()), QString("vi"));
}

void TestLangStore::homeWinsOverUserProfile() {
    qputenv("USERPROFILE", profile_.path().toUtf8());
    write(home_.path(), "vi");
    write(profile_.path(), "en");
    QCOMPARE(FileHostLangStore().load().value_or(QString()), QString("vi"));
    FileHostLangStore().save("en");
    QCOMPARE(read(home_.path()), QByteArray("en"));
    write(profile_.path(), "vi");
    FileHostLangStore().save("en");
    QCOMPARE(read(profile_.path()), QByteArray("vi"));
}

void TestLangStore::userProfileWhenThereIsNoHome() {
    qunsetenv("HOME");
    qputenv("USERPROFILE", profile_.path().toUtf8());
    write(profile_.path(), "vi");
    QCOMPARE(FileHostLangStore().load().value_or(QString()), QString("vi"));
    FileHostLangStore().save("en");
    QCOMPARE(read(profile_.path()), QByteArray("en"));
}

void TestLangStore::neitherFolderMeansNoFile() {
    qunsetenv("HOME");
    QVERIFY(!FileHostLangStore::file());
    QVERIFY(!FileHostLangStore().load());
    FileHostLangStore().save("vi");  // nowhere to write: nothing happens, nothing fails
    QCOMPARE(read(home_.path()), QByteArray("<missing>"));
}

void TestLangStore::unwritableHomeIsSilent() {
    qputenv("HOME", home_.filePath("no/such/folder").toUtf8());
    FileHostLangStore().save("vi");
    QVERIFY(!FileHostLangStore().load());
}

QTEST_GUILESS_MAIN(TestLangStore)
