// Reloading the system fonts picks up a font installed while running, and keeps the fonts the
// application added itself.
#include <QFontDatabase>
#include <QtTest>

#include "test_support.h"

using namespace proctyl::test;

namespace {

// Both fonts must be installed at these paths. Otherwise the copy or addApplicationFont fails, and
// the test with it.
const QString kInstalledFont = QStringLiteral("/usr/share/fonts/opentype/inter/Inter-Regular.otf");
const QString kApplicationFont = QStringLiteral(
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");

// fontconfig reads its configuration once, before the application exists: the system's fonts are
// a folder of this test, empty at first.
QTemporaryDir& fontRoot() {
    // Made on first use, which is in initMain, and removed with its contents when the program
    // ends.
    static QTemporaryDir root;
    return root;
}

QString fontFolder() {
    return fontRoot().filePath(QStringLiteral("fonts"));
}

}  // namespace

class FontsTest : public QObject {
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application. It is static because no FontsTest
    // object exists at that point.
    static void initMain();

private slots:
    void reloadFindsNewlyInstalledFontsAndKeepsApplicationFonts();
};

void FontsTest::initMain() {
    QDir().mkpath(fontFolder());
    const QString config = fontRoot().filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot write %s", qPrintable(config));
    }
    // The cache lies in the temporary folder too, so the run neither reads nor changes the user's
    // own. The file is closed on return, which puts the text on disk before fontconfig looks for
    // it.
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                              "<cachedir>%2</cachedir></fontconfig>\n")
                   .arg(fontFolder(), fontRoot().filePath(QStringLiteral("cache")))
                   .toUtf8());
    qputenv("FONTCONFIG_FILE", config.toLocal8Bit());
}

void FontsTest::reloadFindsNewlyInstalledFontsAndKeepsApplicationFonts() {
    ProctylEngineRef engine = createEngine({});
    QVERIFY(engine);
    QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Inter")));
    QVERIFY(QFontDatabase::addApplicationFont(kApplicationFont) != -1);
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Material Icons")));

    QVERIFY(QFile::copy(kInstalledFont, fontFolder() + QStringLiteral("/Inter-Regular.otf")));
    // Copying the file is not enough: the family list stays as it was until the reload. This makes
    // sure the next check proves the reload's work.
    QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Inter")));
    ProctylEngineReloadSystemFonts(engine);
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Inter")));
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Material Icons")));
    QVERIFY(ProctylEngineDestroy(engine));
}

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
