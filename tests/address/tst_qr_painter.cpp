#include "tst_qr_painter.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <vector>

#include "app/projection/qr_painter.h"
#include "qr_decode.h"

using proctyl::QrPainter;

namespace {

const QString demoAddress = QStringLiteral("http://192.168.1.20:8080/");

QImage paintToImage(const QrPainter& painter, QSize size) {
    // Grey first, so that an unpainted pixel is told apart from the white background.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter p(&image);
    painter.paint(p, QSizeF(size));
    return image;
}

bool darkAt(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 64;
}
bool whiteAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// The modules as painted, read at the centre of where each module belongs.
std::vector<std::vector<bool>> paintedModules(const QImage& image, int n) {
    const double m = std::min(image.width(), image.height()) / double(n + 8);
    std::vector<std::vector<bool>> modules(n, std::vector<bool>(n));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            modules[r][c] = darkAt(image, int((c + 4.5) * m), int((r + 4.5) * m));
        }
    }
    return modules;
}

std::vector<std::vector<bool>> symbolModules(const QrPainter& painter) {
    const int n = painter.moduleCount();
    std::vector<std::vector<bool>> modules(n, std::vector<bool>(n));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) modules[r][c] = painter.isDark(r, c);
    }
    return modules;
}

// The error-correction level in the symbol's format information (row 8, columns 0 to 4 hold its
// five data bits, most significant first, under the fixed mask 10101): 0 = M, 1 = L, 2 = H, 3 = Q.
int levelInFormatBits(const QrPainter& painter) {
    int bits = 0;
    for (int c = 0; c < 5; ++c) bits = (bits << 1) | (painter.isDark(8, c) ? 1 : 0);
    return (bits ^ 0b10101) >> 3;
}

}  // namespace

void TestQrPainter::versionIsTheSmallestThatHoldsTheBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("version");
    // Byte capacity at level M: 14 in version 1, 26 in version 2, 42 in version 3.
    QTest::newRow("14 bytes") << QString(14, u'a') << 1;
    QTest::newRow("15 bytes") << QString(15, u'a') << 2;
    QTest::newRow("the demo address, 25 bytes") << demoAddress << 2;
    QTest::newRow("26 bytes") << QString(26, u'a') << 2;
    QTest::newRow("27 bytes") << QString(27, u'a') << 3;
    // Counted in UTF-8 bytes, not in letters: 7 letters of 2 bytes fit version 1, 8 do not.
    QTest::newRow("7 letters of 2 bytes") << QString(7, QChar(0x0110)) << 1;
    QTest::newRow("8 letters of 2 bytes") << QString(8, QChar(0x0110)) << 2;
}

void TestQrPainter::versionIsTheSmallestThatHoldsTheBytes() {
    QFETCH(QString, text);
    QFETCH(int, version);
    const QrPainter painter(text);
    QCOMPARE(painter.version(), version);
    QCOMPARE(painter.moduleCount(), 17 + 4 * version);
}

void TestQrPainter::levelStaysMWhereAHigherOneWouldFit_data() {
    QTest::addColumn<QString>("text");
    // 9 bytes fit version 1 even at level H, 11 at Q: a boosting encoder would raise both.
    QTest::newRow("9 bytes") << QStringLiteral("http://a/");
    QTest::newRow("11 bytes") << QStringLiteral("http://ab/");
    QTest::newRow("the demo address") << demoAddress;
}

void TestQrPainter::levelStaysMWhereAHigherOneWouldFit() {
    QFETCH(QString, text);
    QCOMPARE(levelInFormatBits(QrPainter(text)), 0);
}

void TestQrPainter::paintedModulesFollowTheSymbolFromTheTopLeft_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("330 square") << QSize(330, 330);
    QTest::newRow("twice as large") << QSize(660, 660);
    QTest::newRow("modules between pixels") << QSize(377, 377);
    QTest::newRow("wider than high") << QSize(400, 300);
    QTest::newRow("higher than wide") << QSize(300, 400);
}

void TestQrPainter::paintedModulesFollowTheSymbolFromTheTopLeft() {
    QFETCH(QSize, size);
    const QrPainter painter(demoAddress);
    const QImage image = paintToImage(painter, size);
    const int n = painter.moduleCount();
    QCOMPARE(paintedModules(image, n), symbolModules(painter));

    // Outside the symbol, quiet zone and any extra strip alike, everything is white.
    const double m = std::min(size.width(), size.height()) / double(n + 8);
    const QRectF symbol(4 * m, 4 * m, n * m + 0.5, n * m + 0.5);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (symbol.adjusted(-1, -1, 1, 1).contains(x + 0.5, y + 0.5))
                continue;
            if (!whiteAt(image, x, y))
                QFAIL(qPrintable(QStringLiteral("not white at %1, %2").arg(x).arg(y)));
        }
    }
}

void TestQrPainter::squareOf330PaintsModulesOf10From40To290() {
    const QrPainter painter(demoAddress);
    QCOMPARE(painter.moduleCount(), 25);
    const QImage image = paintToImage(painter, {330, 330});
    // The three finder patterns have dark corners: top-left (0, 0), top-right (0, 24),
    // bottom-left (24, 0).
    QVERIFY(darkAt(image, 40, 40));
    QVERIFY(whiteAt(image, 39, 40));
    QVERIFY(whiteAt(image, 40, 39));
    QVERIFY(darkAt(image, 289, 40));
    QVERIFY(whiteAt(image, 291, 40));
    QVERIFY(darkAt(image, 40, 289));
    QVERIFY(whiteAt(image, 40, 291));
    // A dark module is 10 pixels, on whole pixels: the finder's outer ring runs from
    // 40 to 110 without a seam, and its light ring starts at 110.
    for (int x = 40; x < 110; ++x) QVERIFY(darkAt(image, x, 45));
    QVERIFY(whiteAt(image, 110, 55));
    QVERIFY(whiteAt(image, 115, 55));
    QVERIFY(whiteAt(image, 55, 55));
}

void TestQrPainter::everyModuleIsWholeDevicePixels_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("pixelsPerModule");
    QTest::newRow("100 %") << 1.0 << 10;
    QTest::newRow("125 %") << 1.25 << 10;
    QTest::newRow("a 4K projector at 200 %") << 2.0 << 23;
}

// Painted as the projection paints it on a display of `ratio`, into a square of a whole number of
// device pixels per module: every module is exactly that many pixels of one colour, the dark ones
// no wider than the light ones.
void TestQrPainter::everyModuleIsWholeDevicePixels() {
    QFETCH(qreal, ratio);
    QFETCH(int, pixelsPerModule);
    const QrPainter painter(demoAddress);
    const int across = painter.modulesAcross();
    QCOMPARE(across, 33);
    const int side = across * pixelsPerModule;
    QImage image(side, side, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::red);
    {
        QPainter device(&image);
        painter.paint(device, QSizeF(side / ratio, side / ratio));
    }
    image.setDevicePixelRatio(1);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int r = y / pixelsPerModule - 4;
            const int c = x / pixelsPerModule - 4;
            const bool dark = r >= 0 && c >= 0 && r < 25 && c < 25 && painter.isDark(r, c);
            if (dark ? !darkAt(image, x, y) : !whiteAt(image, x, y))
                QFAIL(qPrintable(QStringLiteral("module %1, %2 is not whole at pixel %3, %4")
                                     .arg(r)
                                     .arg(c)
                                     .arg(x)
                                     .arg(y)));
        }
    }
}

void TestQrPainter::paintedCodeDecodesToTheExactText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("the demo address") << demoAddress;
    QTest::newRow("secure address with port")
        << QStringLiteral("https://exam.school.example:8443/");
    QTest::newRow("IPv6 address") << QStringLiteral("http://[fe80::1c2:3ff:fe4a:5b6c]:8080/");
    QTest::newRow("Vietnamese text") << QString::fromUtf8("Phòng thi số 3 – Kiểm tra cuối kỳ");
}

void TestQrPainter::paintedCodeDecodesToTheExactText() {
    QFETCH(QString, text);
    if (!address_testing::haveQrReader())
        QSKIP("zbarimg (zbar-tools) is not installed");
    QString error;
    const auto decoded =
        address_testing::decodeQr(paintToImage(QrPainter(text), {330, 330}), &error);
    QVERIFY2(decoded, qPrintable(error));
    QCOMPARE(*decoded, text.toUtf8());
}

void TestQrPainter::everyEncodingAsksForARepaint() {
    const QrPainter first(demoAddress);
    const QrPainter again(demoAddress);
    const QrPainter copy = first;
    QVERIFY(again.shouldRepaint(first));
    QVERIFY(!copy.shouldRepaint(first));
}

void TestQrPainter::textBeyondTheLargestVersionPaintsWhite() {
    // Version 40 at level M holds 2331 bytes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No QR code"));
    const QrPainter painter(QString(2332, u'a'));
    QVERIFY(!painter.hasSymbol());
    QImage white(200, 200, QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(paintToImage(painter, {200, 200}), white);
    QVERIFY(QrPainter(QString(2331, u'a')).hasSymbol());
}

QTEST_GUILESS_MAIN(TestQrPainter)
