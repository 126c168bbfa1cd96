/*
 * Checks the file that keeps the language choice, using real files, links and pipes in temporary
 * folders. init() points HOME at one of those folders before each test and cleanup() puts the
 * environment back, since the store under test finds its folder through HOME and USERPROFILE. The
 * helpers write() and read() touch the file directly, so loading is checked against bytes the
 * store did not write, and saving against bytes it did not read back. Several tests plant a decoy
 * file holding the other language, which shows when a wrong folder was read or written.
 */
#include "tst_lang_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>
#include <chrono>
#include <future>

#include "app/l10n/lang_store.h"

using proctyl::FileHostLangStore;

namespace {

// A failed QVERIFY in here marks the test as failed but returns from this helper alone; the
// calling test goes on. The file is closed, and so flushed, when `file` goes out of scope.
void write(const QString& folder, const QByteArray& content) {
    QFile file(folder + "/.talvir-proctyl-lang");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray read(const QString& folder) {
    QFile file(folder + "/.talvir-proctyl-lang");
    // The marker keeps a file that cannot be opened apart from one that is there but empty, which
    // gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Runs `step` on a thread of its own. One that waits for a writer of the pipe at `pipe` is
// released (by opening the pipe's other end once) and reported as having waited, so that such a
// fault fails the test instead of hanging it.
template <class Step>
bool waitsOnThePipe(const QString& pipe, Step step) {
    // The async policy matters: with the default one the step could be deferred, and would then
    // not have started while wait_for() below is waiting.
    auto done = std::async(std::launch::async, step);
    // Five seconds is the limit for a step that does not block; one that is merely slower than
    // that is reported as waiting too.
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
        return false;
    const QByteArray name = QFile::encodeName(pipe);
    // Opened for reading and writing, the pipe gains a reader and a writer at once, so a blocked
    // load and a blocked save are released alike. On Linux this open does not itself wait for
    // another end.
    const int other = ::open(name.constData(), O_RDWR | O_NONBLOCK);
    if (other >= 0)
        ::close(other);
    // The step may write into a local of the caller, as the load below does, so its thread has to
    // be finished before this returns.
    done.wait();
    return true;
}

}  // namespace

// The two folders belong to the test object and outlast a single test, so a file left by the
// previous test or row is removed here. USERPROFILE starts out unset; a test that needs it sets it
// itself. For a link, QFile::remove takes away the link and leaves its target.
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
    // qgetenv() gives an empty array for an unset variable as well as for an empty one; both are
    // restored as unset.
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
    // White space at the ends is dropped, but what is left must match a code exactly: "EN" and
    // "en_US" below give no language.
    QTest::newRow("vi and a line break") << QByteArray("vi\n") << true << "vi";
    QTest::newRow("white space around") << QByteArray(" \ten\r\n") << true << "en";
    QTest::newRow("upper case") << QByteArray("EN") << true << "";
    QTest::newRow("another language") << QByteArray("fr") << true << "";
    QTest::newRow("with a country") << QByteArray("en_US") << true << "";
    QTest::newRow("empty") << QByteArray("") << true << "";
    // The hexadecimal escape ends before the i, so the bytes are v, 0xFF, i; 0xFF does not occur
    // in UTF-8 text.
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
    // value_or() makes "no code" and an empty code look the same, which is how the rows write
    // "none".
    QCOMPARE(code.value_or(QString()), loaded);
}

void TestLangStore::saveWritesTheCodeAlone() {
    // The old content is longer than the new code: a save that did not truncate would leave
    // "vi\nsomething older".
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
    // The profile file held "en" until now, the same code that is saved next. With "vi" in it, a
    // save that also went to the profile folder would show.
    write(profile_.path(), "vi");
    FileHostLangStore().save("en");
    QCOMPARE(read(profile_.path()), QByteArray("vi"));
}

// A variable set to the empty text names no folder: it counts as unset, never as the working
// folder.
void TestLangStore::homeFolderFromTheEnvironment_data() {
    // homeSet means set to the empty text, not to a folder. profileEmpty counts only where
    // profileSet is true.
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

// A relative HOME (or USERPROFILE) names the working folder too: as if it were unset.
void TestLangStore::relativeHomeCountsAsUnset_data() {
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("profile");  // "<profile>": the test's profile folder
    QTest::addColumn<bool>("inProfile");
    QTest::newRow("relative HOME") << QByteArray("home") << QByteArray("<profile>") << true;
    QTest::newRow("HOME of a dot") << QByteArray(".") << QByteArray("<profile>") << true;
    // An empty profile value leaves USERPROFILE as init() left it: unset.
    QTest::newRow("relative HOME, no USERPROFILE") << QByteArray("home") << QByteArray() << false;
    QTest::newRow("both relative") << QByteArray("home") << QByteArray("profile") << false;
}

void TestLangStore::relativeHomeCountsAsUnset() {
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, profile);
    QFETCH(bool, inProfile);
    QTemporaryDir working;
    // Declared after `working`, so it runs first on the way out: the process leaves the temporary
    // folder before that is deleted, also when a QVERIFY returns early.
    const auto back = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    QVERIFY(QDir::setCurrent(working.path()));
    // A decoy lies in each place the relative values can lead to, "." being the working folder
    // itself. Taking such a value would load "vi" instead of "en" or nothing, and saving "en"
    // would change a decoy, which the last loop looks for.
    for (const char* folder : {"home", "profile", "."}) {
        QVERIFY(QDir(working.path()).mkpath(folder));
        write(working.filePath(folder), "vi");  // what a relative path would find
    }
    qputenv("HOME", home);
    if (profile == "<profile>")
        qputenv("USERPROFILE", profile_.path().toUtf8());
    else if (!profile.isEmpty())
        qputenv("USERPROFILE", profile);
    if (inProfile)
        write(profile_.path(), "en");

    QCOMPARE(FileHostLangStore().load().value_or(QString()), inProfile ? QString("en") : QString());
    FileHostLangStore().save("en");
    // With no absolute folder in either variable, file() has to give no path at all, not a
    // relative one.
    QCOMPARE(FileHostLangStore::file().has_value(), inProfile);
    for (const char* folder : {"home", "profile", "."})
        QCOMPARE(read(working.filePath(folder)), QByteArray("vi"));
}

void TestLangStore::homeFolderFromTheEnvironment() {
    QFETCH(bool, homeSet);
    QFETCH(bool, profileSet);
    QFETCH(bool, profileEmpty);
    QFETCH(bool, inProfile);
    // HOME holds a real folder since init(), so it has to be replaced in both cases.
    homeSet ? qputenv("HOME", "") : qunsetenv("HOME");
    if (profileSet)
        qputenv("USERPROFILE", profileEmpty ? QByteArray() : profile_.path().toUtf8());
    QTemporaryDir working;
    const auto back = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    QVERIFY(QDir::setCurrent(working.path()));
    write(working.path(), "vi");  // what a relative path would find
    if (inProfile)
        write(profile_.path(), "en");

    QCOMPARE(FileHostLangStore().load().value_or(QString()), inProfile ? QString("en") : QString());
    FileHostLangStore().save("vi");  // with no folder: nothing happens, nothing fails
    // Differs from the "vi" in the working folder, so a save that landed there would be seen in
    // the last comparison.
    FileHostLangStore().save("en");
    QCOMPARE(FileHostLangStore::file().has_value(), inProfile);
    // Without a usable profile folder init()'s removal still stands, so the file has to be
    // missing, not empty.
    QCOMPARE(read(profile_.path()), inProfile ? QByteArray("en") : QByteArray("<missing>"));
    QCOMPARE(read(working.path()), QByteArray("vi"));
}

void TestLangStore::unwritableHomeIsSilent() {
    // Only home_ itself exists, not the folders below it, so the file cannot be opened there.
    // save() has to come back without an exception, and load() has to find no code.
    qputenv("HOME", home_.filePath("no/such/folder").toUtf8());
    FileHostLangStore().save("vi");
    QVERIFY(!FileHostLangStore().load());
}

// What lies at the language file's place, read before the window shows. A pipe there kept the
// window from ever showing; a link to a device or a huge file filled the memory, and a 512 MiB
// file ending in "en" was taken. Each is no language file now, read and written without waiting.
void TestLangStore::onlyASmallRegularFileIsALanguageFile_data() {
    // A kind other than file, link, fifo or folder is taken as the path a link points to, as with
    // /dev/zero.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("loaded");  // "" for none
    QTest::addColumn<bool>("saved");      // save() writes the code into it
    QTest::newRow("a small file") << "file" << QByteArray("  vi\n") << "vi" << true;
    QTest::newRow("a link to a small file") << "link" << QByteArray("vi") << "vi" << true;
    // 62 spaces and 2 letters make 64 bytes, the largest size that is still loaded.
    QTest::newRow("64 bytes") << "file" << QByteArray(62, ' ') + "vi"
                              << "vi" << true;
    // 63 + 2 = 65 bytes, one too many: not loaded although trimming would leave "vi". save() still
    // replaces the content, as the file is a regular one.
    QTest::newRow("65 bytes") << "file" << QByteArray(63, ' ') + "vi"
                              << "" << true;
    QTest::newRow("a megabyte ending in en") << "file" << QByteArray(1 << 20, ' ') + "en"
                                             << "" << true;
    QTest::newRow("a pipe") << "fifo" << QByteArray() << "" << false;
    QTest::newRow("a link to a device") << "/dev/zero" << QByteArray() << "" << false;
    // Keep this row last: QFile::remove in init() does not delete a folder, so a row after it
    // would find the folder still in place.
    QTest::newRow("a folder") << "folder" << QByteArray() << "" << false;
}

void TestLangStore::onlyASmallRegularFileIsALanguageFile() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, loaded);
    QFETCH(bool, saved);
    const QString place = home_.filePath(".talvir-proctyl-lang");
    if (kind == "file") {
        write(home_.path(), content);
    } else if (kind == "link") {
        // The target outlives the row, because init() removes the link alone; opening it for
        // writing empties it again.
        QFile target(home_.filePath("elsewhere"));
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write(content);
        target.close();
        QVERIFY(QFile::link(target.fileName(), place));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(place).constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir(home_.path()).mkpath(".talvir-proctyl-lang"));
    } else {
        QVERIFY(QFile::link(kind, place));
    }

    // Filled in by the other thread and read after waitsOnThePipe() has returned, when that
    // thread's step is over.
    std::optional<QString> code;
    QVERIFY2(!waitsOnThePipe(place, [&code] { code = FileHostLangStore().load(); }),
             "load waited for a writer");
    QCOMPARE(code.value_or(QString()), loaded);
    QVERIFY2(!waitsOnThePipe(place, [] { FileHostLangStore().save("en"); }),
             "save waited for a reader");
    // read() follows a link, so the link row passes whether the code went through the link or
    // replaced it. isFile() follows links too: false shows that no regular file took the place of
    // the pipe, device or folder.
    if (saved)
        QCOMPARE(read(home_.path()), QByteArray("en"));
    else
        QCOMPARE(QFileInfo(place).isFile(), false);
}

QTEST_GUILESS_MAIN(TestLangStore)
