/*
 * Checks the arithmetic behind the projection page without opening a window. One group covers the
 * split of the page into text and QR code and the scale that fits text to its room. Another fits
 * the code to the device's pixels, first by its edges and then by its modules. The last takes an
 * address apart into host, port and the large text. The functions are called directly with values
 * from the data rows, and the tests share no state.
 */
#include "tst_projection_layout.h"

#include <QTest>
#include <cmath>

#include "app/projection/projection_address.h"
#include "app/projection/projection_layout.h"

void TestProjectionLayout::layoutOfThePage_data() {
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QSizeF>("main");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<qreal>("qr");
    // The margins take 32 left, right and below and 64 above: 1920 - 64 = 1856 and 1080 - 96 =
    // 984. In landscape the code is 0.42 of the width, 1856 × 0.42 = 779.52.
    QTest::newRow("full screen 1920 x 1080")
        << QSizeF(1920, 1080) << QSizeF(1856, 984) << true << 779.52;
    // In portrait the code takes the width of the area but at most half its height: 1824 / 2 =
    // 912, less than 1016.
    QTest::newRow("full screen 1080 x 1920")
        << QSizeF(1080, 1920) << QSizeF(1016, 1824) << false << 912.0;
    QTest::newRow("window 760 x 820") << QSizeF(760, 820) << QSizeF(696, 724) << false << 362.0;
    QTest::newRow("square main area is landscape")
        << QSizeF(864, 896) << QSizeF(800, 800) << true << 336.0;
    // 200 × 0.42 = 84 is raised to 120, which is still below the upper bound of 0.9 × 200 = 180.
    QTest::newRow("landscape, at least 120")
        << QSizeF(264, 296) << QSizeF(200, 200) << true << 120.0;
    // 3000 × 0.42 = 1260 would be taller than the area, so 0.9 × 500 = 450 is taken.
    QTest::newRow("landscape, at most 0.9 h")
        << QSizeF(3064, 596) << QSizeF(3000, 500) << true << 450.0;
    // The width of 100 is raised to 120, as half the height, 450, allows it. The centred code then
    // stands out by 10 on each side.
    QTest::newRow("portrait, at least 120 though wider than the area")
        << QSizeF(164, 996) << QSizeF(100, 900) << false << 120.0;
    // Below these heights 120 does not fit the upper bound: the upper bound is taken, so the
    // whole code stays inside the main area.
    QTest::newRow("landscape, lower than 133.3")
        << QSizeF(864, 196) << QSizeF(800, 100) << true << 90.0;
    QTest::newRow("portrait, lower than 240")
        << QSizeF(214, 296) << QSizeF(150, 200) << false << 100.0;
    // Half of 230 is 115, below 120, so the minimum is dropped and the width of 50 decides.
    QTest::newRow("portrait, narrower than half its height")
        << QSizeF(114, 326) << QSizeF(50, 230) << false << 50.0;
    // 40 - 64 and 60 - 96 are negative and become 0. An area of 0 × 0 counts as landscape, as
    // width and height are equal.
    QTest::newRow("page smaller than its margins") << QSizeF(40, 60) << QSizeF(0, 0) << true << 0.0;
}

void TestProjectionLayout::layoutOfThePage() {
    QFETCH(QSizeF, page);
    QFETCH(QSizeF, main);
    QFETCH(bool, landscape);
    QFETCH(qreal, qr);
    const proctyl::ProjectionLayout layout = proctyl::projectionLayout(page);
    QCOMPARE(layout.mainArea, QRectF(QPointF(32, 64), main));
    QCOMPARE(layout.landscape, landscape);
    QCOMPARE(layout.qrSide, qr);
    QCOMPARE(layout.qrSquare.size(), QSizeF(qr, qr));

    const QRectF area = layout.mainArea;
    // The text gets what the code and the gap leave, never less than 0: in the 800 × 100 area that
    // is 800 - 32 - 90 = 678 wide.
    if (landscape) {
        // Text on the left, 32 apart from the code on the right; the code centred vertically.
        QCOMPARE(layout.textColumn, QRectF(area.left(), area.top(),
                                           std::max(0.0, area.width() - 32 - qr), area.height()));
        QCOMPARE(layout.qrSquare.right(), area.right());
        QCOMPARE(layout.qrSquare.center().y(), area.center().y());
    } else {
        // Text at the top, 24 apart from the code at the bottom; the code centred horizontally.
        QCOMPARE(layout.textColumn, QRectF(area.left(), area.top(), area.width(),
                                           std::max(0.0, area.height() - 24 - qr)));
        QCOMPARE(layout.qrSquare.bottom(), area.bottom());
        QCOMPARE(layout.qrSquare.center().x(), area.center().x());
    }
}

void TestProjectionLayout::shrinkToFitNeverEnlarges_data() {
    QTest::addColumn<qreal>("natural");
    QTest::addColumn<qreal>("available");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("fits") << 500.0 << 800.0 << 1.0;
    QTest::newRow("exactly") << 800.0 << 800.0 << 1.0;
    // The scale is the room divided by the natural width, 800 / 1600 = 0.5, and is held at 1 when
    // the text already fits.
    QTest::newRow("too wide") << 1600.0 << 800.0 << 0.5;
    QTest::newRow("no room") << 1600.0 << 0.0 << 0.0;
    // A width of 0 cannot be divided by, so empty text keeps the scale 1.
    QTest::newRow("no text") << 0.0 << 800.0 << 1.0;
}

void TestProjectionLayout::shrinkToFitNeverEnlarges() {
    QFETCH(qreal, natural);
    QFETCH(qreal, available);
    QFETCH(qreal, scale);
    QCOMPARE(proctyl::shrinkToFit(natural, available), scale);
}

void TestProjectionLayout::codeOnWholeDevicePixels_data() {
    QTest::addColumn<QRectF>("square");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRectF>("code");
    const QRectF fullHd(32 + 1856 - 779.52, 64 + (984 - 779.52) / 2, 779.52,
                        779.52);  // 1920 x 1080
    // Edges move inward to whole pixels: left 1108.48 to 1109, top 166.24 to 167, bottom 945.76 to
    // 945, right stays 1888. That leaves 779 × 778, and the shorter side makes the square.
    QTest::newRow("full HD") << fullHd << 1.0 << QRectF(1109, 167, 778, 778);
    // The rounding is done in device pixels: left 1108.48 × 1.25 = 1385.6 goes to 1386, which is
    // 1108.8 in page units. The side is 974 pixels, or 779.2.
    QTest::newRow("full HD at 125 %") << fullHd << 1.25 << QRectF(1108.8, 166.4, 779.2, 779.2);
    QTest::newRow("full HD at 150 %")
        << fullHd << 1.5 << QRectF(1663 / 1.5, 250 / 1.5, 1168 / 1.5, 1168 / 1.5);
    QTest::newRow("already whole")
        << QRectF(199, 426, 362, 362) << 1.0 << QRectF(199, 426, 362, 362);
    // The top, 20.25 × 2 = 40.5, moves to 41 and the bottom, 241.5, to 241. That leaves 200
    // pixels, a side of 100, while the left edge at 21 is already whole.
    QTest::newRow("twice as fine, half pixels")
        << QRectF(10.5, 20.25, 100.5, 100.5) << 2.0 << QRectF(10.5, 20.5, 100, 100);
    QTest::newRow("nothing") << QRectF() << 1.0 << QRectF();
}

void TestProjectionLayout::codeOnWholeDevicePixels() {
    QFETCH(QRectF, square);
    QFETCH(qreal, ratio);
    QFETCH(QRectF, code);
    const QRectF placed = proctyl::wholePixelSquare(square, ratio);
    QCOMPARE(placed, code);
    // Dividing by a ratio such as 1.5 leaves small floating-point errors, hence a tolerance and
    // not an exact comparison.
    for (qreal edge : {placed.left(), placed.top(), placed.right(), placed.bottom()})
        QVERIFY2(std::abs(edge * ratio - std::round(edge * ratio)) < 1e-6,
                 qPrintable(QString::number(edge)));
    // The placed code may not grow beyond its square. An empty square is let through, since
    // QRectF::contains() is false for it.
    QVERIFY(square.isEmpty() || square.contains(placed));
}

void TestProjectionLayout::modulesOnWholeDevicePixels_data() {
    QTest::addColumn<QRectF>("square");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("modules");
    QTest::addColumn<qreal>("pixelsPerModule");
    const QRectF fullHd(32 + 1856 - 779.52, 64 + (984 - 779.52) / 2, 779.52, 779.52);
    // A version 2 code: 25 modules and 8 of the quiet zone.
    QTest::newRow("full HD at 100 %") << fullHd << 1.0 << 33 << 23.0;
    // The pixels for each module are rounded down: 779.52 × 2 / 33 = 47.2 gives 47. Rounding up
    // would make the code larger than its square.
    QTest::newRow("4K projector at 200 %") << fullHd << 2.0 << 33 << 47.0;
    QTest::newRow("laptop at 125 %") << fullHd << 1.25 << 33 << 29.0;
    QTest::newRow("150 %") << fullHd << 1.5 << 33 << 35.0;
    // 362 / 33 = 10.97 still gives 10, so the code is 330 wide and leaves 32 of the square unused.
    QTest::newRow("a window at 100 %") << QRectF(199, 426, 362, 362) << 1.0 << 33 << 10.0;
    QTest::newRow("just one pixel each") << QRectF(0, 0, 40, 40) << 1.0 << 33 << 1.0;
}

void TestProjectionLayout::modulesOnWholeDevicePixels() {
    QFETCH(QRectF, square);
    QFETCH(qreal, ratio);
    QFETCH(int, modules);
    QFETCH(qreal, pixelsPerModule);
    const QRectF placed = proctyl::wholeModuleSquare(square, ratio, modules);
    QCOMPARE(placed.width(), placed.height());
    QCOMPARE(placed.width() * ratio, pixelsPerModule * modules);
    // Left and top are enough here: the side was just shown to be a whole number of device pixels,
    // so the other two edges follow.
    for (qreal edge : {placed.left(), placed.top()})
        QVERIFY2(std::abs(edge * ratio - std::round(edge * ratio)) < 1e-6,
                 qPrintable(QString::number(edge)));
    QVERIFY(square.contains(placed));
    // Centred, to within a device pixel.
    QVERIFY(std::abs(placed.center().x() - square.center().x()) * ratio <= 1);
    QVERIFY(std::abs(placed.center().y() - square.center().y()) * ratio <= 1);
}

void TestProjectionLayout::hostAndPortOfAnAddress_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host");
    // The port written in the address, else the usual one of its scheme, or -1 when neither is
    // known.
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("large");
    QTest::newRow("explicit port") << "http://192.168.1.20:8080/"
                                   << "192.168.1.20" << 8080 << "192.168.1.20:8080";
    QTest::newRow("web scheme, no port") << "http://192.168.1.20/"
                                         << "192.168.1.20" << 80 << "192.168.1.20:80";
    QTest::newRow("secure scheme, no port") << "https://exam.local/"
                                            << "exam.local" << 443 << "exam.local:443";
    QTest::newRow("secure scheme, explicit port") << "https://exam.local:8443/"
                                                  << "exam.local" << 8443 << "exam.local:8443";
    // The host (of the chips) without brackets; in the large text, with them before the port,
    // so the port does not read as one more group of the address.
    QTest::newRow("IPv6") << "http://[fe80::1c2d:3e4f:5a6b:7c8d]:8080/"
                          << "fe80::1c2d:3e4f:5a6b:7c8d" << 8080
                          << "[fe80::1c2d:3e4f:5a6b:7c8d]:8080";
    QTest::newRow("IPv6, web scheme, no port") << "http://[::1]/"
                                               << "::1" << 80 << "[::1]:80";
    // The scheme has no usual port, so the large text is the host alone, and without a port to set
    // apart it needs no brackets.
    QTest::newRow("IPv6, no port known") << "exam://[fe80::1]/"
                                         << "fe80::1" << -1 << "fe80::1";
    QTest::newRow("path and query") << "http://10.0.0.5:8080/exam?room=3"
                                    << "10.0.0.5" << 8080 << "10.0.0.5:8080";
    // The host comes out in lower case and the scheme is still recognised, giving port 80.
    QTest::newRow("scheme in capitals") << "HTTP://Exam.Local/"
                                        << "exam.local" << 80 << "exam.local:80";
}

void TestProjectionLayout::hostAndPortOfAnAddress() {
    QFETCH(QString, text);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, large);
    const proctyl::ProjectionAddress address = proctyl::projectionAddress(text);
    // The text is kept exactly as given, capitals, path and query included; just the parts taken
    // from it are normalised.
    QCOMPARE(address.text, text);
    QCOMPARE(address.host, host);
    QCOMPARE(address.port, port);
    QCOMPARE(address.largeText(), large);
}

// Numbers and strings alone are tested, so no GUI application is created.
QTEST_GUILESS_MAIN(TestProjectionLayout)
