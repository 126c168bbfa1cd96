#include "tst_brand_bar.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "app/branding/rounded_image.h"
#include "app/l10n/locale_controller.h"
#include "support/language_overrides.h"
#include "support/qml_view_fixture.h"

using testing_support::QmlViewFixture;

void TestBrandBar::barIs72HighWithItsLineInside() {
    QmlViewFixture page(testing_support::languageOverrides());
    QVERIFY(page.show("HostPage.qml"));
    QQuickItem* bar = page.visibleItem("brand-bar");
    QVERIFY(bar);
    QCOMPARE(bar->height(), 72.0);
    QCOMPARE(bar->width(), 760.0);
    QQuickItem* line = page.visibleItem("brand-bar-line");
    QCOMPARE(line->height(), 1.0);
    QCOMPARE(line->mapToItem(bar, QPointF(0, 0)).y(), 71.0);
    QCOMPARE(line->property("color").value<QColor>(), QColor("#E2E8F0"));
    QCOMPARE(bar->property("color").value<QColor>(), QColor("#FFFFFF"));

    QQuickItem* logo = page.visibleItem("brand-logo");
    QCOMPARE(logo->width(), 40.0);
    QCOMPARE(logo->property("radius").toReal(), 8.8);
    QVERIFY(logo->property("loaded").toBool());
    QCOMPARE(logo->mapToItem(bar, QPointF(0, 0)), QPointF(24, 16));
    // Name and tagline lines together are exactly as tall as the logo.
    const qreal texts =
        page.visibleItem("brand-name")->height() + page.visibleItem("brand-tagline")->height();
    QCOMPARE(texts, 40.0);
}

void TestBrandBar::taglineFollowsTheLanguage() {
    QmlViewFixture page(testing_support::languageOverrides());
    QVERIFY(page.show("HostPage.qml"));
    QCOMPARE(page.textOf("brand-tagline"), QStringLiteral("Local exam server"));
    page.container().notifier(proctyl::hostLocaleProvider)->set("vi");
    QCOMPARE(page.textOf("brand-tagline"), QString::fromUtf8("Máy chủ thi tại chỗ"));
    QCOMPARE(page.textOf("brand-name"), QStringLiteral("Talvir Proctyl"));
}

void TestBrandBar::markWithoutTaglineAndAtAnotherSize() {
    QmlViewFixture page(testing_support::languageOverrides());
    QVERIFY(page.show("BrandMark.qml", {300, 100}));
    page.root()->setProperty("showTagline", false);
    page.root()->setProperty("size", 64);
    QTRY_COMPARE(page.visibleItem("brand-logo")->width(), 64.0);
    QCOMPARE(page.visibleItem("brand-logo")->property("radius").toReal(), 14.08);
    QVERIFY(!page.visibleItem("brand-tagline"));
    QQuickItem* name = page.visibleItem("brand-name");
    // The name alone, centred beside the logo.
    const qreal nameCentre = testing_support::sceneRect(name).center().y();
    QQuickItem* logo = page.visibleItem("brand-logo");
    QCOMPARE(nameCentre, testing_support::sceneRect(logo).top() + 32);
}

void TestBrandBar::narrowBarWrapsTheTextsBesideTheLogo() {
    QmlViewFixture page(testing_support::languageOverrides("vi"));
    QVERIFY(page.show("BrandBar.qml", {130, 72}));
    QQuickItem* tagline = page.visibleItem("brand-tagline");
    QVERIFY(tagline);
    QTRY_VERIFY(tagline->height() > 16);  // "Máy chủ thi tại chỗ" no longer fits on one line
    QCOMPARE(page.visibleItem("brand-logo")->width(), 40.0);
    QVERIFY(testing_support::sceneRect(tagline).right() <= 130 - 24 + 0.5);
}

// The logo shows the whole image at its size (read scaled, not cropped or left out), its corners
// outside the rounded square showing the bar.
void TestBrandBar::logoIsTheImageScaledIntoARoundedSquare() {
    QmlViewFixture page(testing_support::languageOverrides());
    QVERIFY(page.show("BrandBar.qml", {760, 72}));
    QQuickItem* logo = page.visibleItem("brand-logo");
    QVERIFY(logo && logo->property("loaded").toBool());
    QVERIFY(page.waitForLayout());
    const QString path = logo->property("source").toUrl().toLocalFile();
    const QImage reference =
        QImage(path).scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY(!reference.isNull());
    const QPointF origin = testing_support::sceneRect(logo).topLeft();
    QImage frame;
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <=
               48;
    };
    // Points inside the rounded square: its middle, and halfway to each edge.
    const QList<QPoint> inside{{20, 20}, {20, 6}, {6, 20}, {34, 20}, {20, 34}, {12, 12}};
    QTRY_VERIFY([&] {
        frame = page.view().grabWindow();
        for (const QPoint& at : inside)
            if (!near(frame.pixelColor((origin + at).toPoint()), reference.pixelColor(at)))
                return false;
        return true;
    }());
    QCOMPARE(frame.pixelColor((origin + QPointF(0.5, 0.5)).toPoint()), QColor("#FFFFFF"));
    QCOMPARE(frame.pixelColor((origin + QPointF(39.5, 39.5)).toPoint()), QColor("#FFFFFF"));
}

void TestBrandBar::imageIsReadWhateverItsNameSays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("its format") << "logo.png" << true;
    QTest::newRow("upper case") << "LOGO.PNG" << true;
    QTest::newRow("no suffix") << "logo" << true;
    QTest::newRow("another format's name") << "logo.jpg" << true;
    QTest::newRow("an unknown suffix") << "logo.image" << true;
    QTest::newRow("no image at all") << "notes.png" << false;
}

// Read by the format its name gives, and from its contents where the name says nothing or lies.
void TestBrandBar::imageIsReadWhateverItsNameSays() {
    QFETCH(QString, name);
    QFETCH(bool, loaded);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (name.startsWith(u"notes")) {
        QFile notes(path);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not an image");
    } else {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path, "PNG"));
    }
    proctyl::RoundedImage logo;
    logo.setSource(QUrl::fromLocalFile(path));
    QCOMPARE(logo.loaded(), loaded);
}

namespace {

// A fine checkerboard, which a picture read at another size and stretched blurs.
QImage checkerboard() {
    QImage image(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixelColor(x, y, (x / 8 + y / 8) % 2 ? Qt::blue : Qt::red);
    return image;
}

QImage paintAt(proctyl::RoundedImage& logo, qreal size) {
    logo.setSize({size, size});
    const int pixels = int(size);
    QImage drawn(pixels, pixels, QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    logo.paint(&painter);
    return drawn;
}

// The largest difference, in levels of any channel, between what was drawn and the picture
// scaled smoothly to its size (square corners: the whole square is the picture).
int levelsOff(const QImage& drawn, const QImage& picture) {
    const QImage reference =
        picture.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int worst = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor a = drawn.pixelColor(x, y), b = reference.pixelColor(x, y);
            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
        }
    return worst;
}

}  // namespace

void TestBrandBar::imageIsReadAtTheSizeItIsDrawn_data() {
    QTest::addColumn<qreal>("firstSize");
    QTest::addColumn<qreal>("drawnSize");
    // Whether the second drawing is another item's, of the same file.
    QTest::addColumn<bool>("anotherItem");
    QTest::newRow("drawn once") << 24.0 << 24.0 << false;
    QTest::newRow("laid out larger after its first frame") << 24.0 << 40.0 << false;
    QTest::newRow("laid out smaller after its first frame") << 40.0 << 16.0 << false;
    QTest::newRow("another item, the same size") << 24.0 << 24.0 << true;
    QTest::newRow("another item, larger") << 24.0 << 40.0 << true;
    QTest::newRow("another item, smaller") << 40.0 << 16.0 << true;
}

// A picture read for one size is not stretched to another, whichever item read it first.
void TestBrandBar::imageIsReadAtTheSizeItIsDrawn() {
    QFETCH(qreal, firstSize);
    QFETCH(qreal, drawnSize);
    QFETCH(bool, anotherItem);
    QTemporaryDir folder;
    const QString path = folder.filePath("logo.png");
    const QImage image = checkerboard();
    QVERIFY(image.save(path, "PNG"));

    proctyl::RoundedImage first, second;
    first.setSource(QUrl::fromLocalFile(path));
    second.setSource(QUrl::fromLocalFile(path));
    paintAt(first, firstSize);
    const QImage drawn = paintAt(anotherItem ? second : first, drawnSize);
    const int worst = levelsOff(drawn, image);
    QVERIFY2(worst <= 8, qPrintable(QStringLiteral("%1 levels off").arg(worst)));
}

// Every brand bar draws the logo: a size once read serves the next item without reading the
// file again (here it is gone meanwhile); another size is read from the file.
void TestBrandBar::logoIsReadOnceForEachSize() {
    QTemporaryDir folder;
    const QString path = folder.filePath("logo.png");
    const QImage image = checkerboard();
    QVERIFY(image.save(path, "PNG"));
    proctyl::RoundedImage first, second, third;
    for (auto* logo : {&first, &second, &third}) logo->setSource(QUrl::fromLocalFile(path));
    paintAt(first, 32);
    QVERIFY(QFile::remove(path));

    const int worst = levelsOff(paintAt(second, 32), image);
    QVERIFY2(worst <= 8, qPrintable(QStringLiteral("%1 levels off").arg(worst)));
    const QImage unread = paintAt(third, 20);
    QCOMPARE(unread.pixelColor(10, 10), QColor(Qt::white));
}

QTEST_MAIN(TestBrandBar)
