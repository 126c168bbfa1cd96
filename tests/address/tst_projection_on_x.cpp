// The demo on a real X server: the projection full screen, a screenshot of the whole screen, and
// its QR code read back; then Escape takes the page and full screen away.
#include "tst_projection_on_x.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <optional>

#include "qr_decode.h"

namespace {

const QString demoAddress = QStringLiteral("http://192.168.1.20:8080/");

// The next line the demo prints, waiting at most `ms` for it.
QString nextLine(QProcess& demo, int ms) {
    QDeadlineTimer deadline(ms);
    while (!demo.canReadLine()) {
        if (deadline.hasExpired() || demo.state() != QProcess::Running)
            return QString();
        demo.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
    return QString::fromUtf8(demo.readLine()).trimmed();
}

bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

}  // namespace

void TestProjectionOnX::fullScreenPageReadsBackFromTheScreen_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("Vietnamese") << "vi";
}

void TestProjectionOnX::fullScreenPageReadsBackFromTheScreen() {
    QFETCH(QString, language);
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("needs a real X server (scripts/on-xvfb gives it one)");
    for (const char* tool : {"import", "xdotool", "zbarimg"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
    }
    const QSize screen = QGuiApplication::primaryScreen()->size();

    QProcess demo;
    demo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    demo.start(QStringLiteral(ADDRESS_DEMO_PATH),
               {"--lang", language, "--project", "--urls", demoAddress + ",http://10.0.0.7:8080/"});
    QVERIFY(demo.waitForStarted());
    const auto stop = qScopeGuard([&] {
        demo.kill();
        demo.waitForFinished();
    });
    QCOMPARE(nextLine(demo, 20000),
             QStringLiteral("projection shown %1x%2").arg(screen.width()).arg(screen.height()));

    const QString shot =
        QDir::current().filePath(QStringLiteral("projection-%1.png").arg(language));
    // The full-screen switch is reported before the page's next frame reaches the screen; on a
    // loaded machine that frame can take a while, so the screen is read again until it shows.
    QString error;
    std::optional<QByteArray> decoded;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QVERIFY(run(QStringLiteral("import"), {"-window", "root", shot}));
        decoded = address_testing::decodeQrFile(shot, &error);
        if (decoded || waited.elapsed() > 5000)
            break;
        QTest::qWait(100);
    }
    QVERIFY2(decoded, qPrintable(error));
    const QImage image(shot);
    QCOMPARE(image.size(), screen);
    // The page covers the screen: white to its corners.
    QCOMPARE(image.pixel(2, 2), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(screen.width() - 3, screen.height() - 3), qRgb(255, 255, 255));
    QCOMPARE(*decoded, demoAddress.toUtf8());
    // Every pixel of the code is pure black or pure white: no module edge smoothed into grey.
    // Inside the code's square of a full-HD page (1108.48, 166.24, 779.52 on a side), less a pixel
    // at each edge, which is quiet zone.
    if (screen == QSize(1920, 1080)) {
        int grey = 0;
        for (int y = 168; y < 945; ++y)
            for (int x = 1110; x < 1887; ++x) {
                const QRgb pixel = image.pixel(x, y) | 0xff000000;
                grey += pixel != qRgb(0, 0, 0) && pixel != qRgb(255, 255, 255);
            }
        QCOMPARE(grey, 0);
    }

    QVERIFY(run(QStringLiteral("xdotool"), {"key", "Escape"}));
    const QString closed = nextLine(demo, 20000);
    QVERIFY2(closed.startsWith(u"projection closed"), qPrintable(closed));
    QCOMPARE(closed, QStringLiteral("projection closed 760x820"));
}

QTEST_MAIN(TestProjectionOnX)
