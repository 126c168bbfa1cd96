#include "tst_kit_rounded_clip.h"

#include <QImage>
#include <QQmlProperty>
#include <QtTest>
#include <functional>

#include "kit_view.h"

namespace {

// The window as drawn, read at points given from the top left of `box`.
std::function<QColor(double, double)> pixelsOf(KitView& view, QQuickItem* box) {
    const QPointF topLeft = testing_support::sceneRect(box).topLeft();
    const QImage image = view.window().grabWindow();
    return [image, topLeft](double dx, double dy) {
        return image.pixelColor((topLeft + QPointF(dx, dy)).toPoint());
    };
}

}  // namespace

void TestKitRoundedClip::cardAndToastClipTheirContentToTheRoundedShape_data() {
    QTest::addColumn<QString>("qml");
    QTest::addColumn<double>("radius");
    // The toast clips through an off-screen layer, which the software renderer does not draw.
    QTest::addColumn<bool>("needsLayers");
    QTest::newRow("card") << QStringLiteral(R"(
import QtQuick
import TalvirUi
Rectangle {
    color: "#F8FAFC"
    TalvirCard {
        objectName: "box"
        x: 20; y: 20; width: 200
        padding: 0
        backdropColor: "#F8FAFC"
        Rectangle { implicitHeight: 100; color: "#FF0000" }
    }
})") << 12.0 << false;
    // Without a backdrop of its own a card stands on the kit's page colour.
    QTest::newRow("card on the page colour") << QStringLiteral(R"(
import QtQuick
import TalvirUi
Rectangle {
    color: TalvirTheme.color.surfaceContainerLowest
    TalvirCard {
        objectName: "box"
        x: 20; y: 20; width: 200
        padding: 0
        Rectangle { implicitHeight: 100; color: "#FF0000" }
    }
})") << 12.0 << false;
    QTest::newRow("toast") << QStringLiteral(R"(
import QtQuick
import TalvirUi
Rectangle {
    color: "#F8FAFC"
    TalvirToastBar {
        objectName: "box"
        host: QtObject { property real windowWidth: 400; property real width: 400; property real height: 200 }
        opacity: 1
        message: "Copied"
        color: "#FF0000"
    }
})") << 8.0 << true;
}

// The corner outside the arc shows the page, the inside the content.
void TestKitRoundedClip::cardAndToastClipTheirContentToTheRoundedShape() {
    QFETCH(QString, qml);
    QFETCH(double, radius);
    QFETCH(bool, needsLayers);
    KitView view;
    QVERIFY(view.show(qml.toUtf8(), QSize(400, 200)));
    if (needsLayers &&
        view.window().rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        QSKIP("the software renderer clips to the bounding box only");
    }
    QQuickItem* box = view.find(QStringLiteral("box"));
    QVERIFY(box);
    QTRY_COMPARE(box->opacity(), 1.0);
    const QString page = view.root()->property("color").value<QColor>().name();
    const auto at = pixelsOf(view, box);
    // The corner pixel lies outside the arc.
    QCOMPARE(at(0.5, 0.5).name(), page);
    QCOMPARE(at(box->width() - 1, box->height() - 1).name(), page);
    // Just inside the arc, and in the middle, the content shows.
    QCOMPARE(at(radius, radius).red(), 255);
    QCOMPARE(at(box->width() / 2, box->height() / 2).name(), QStringLiteral("#ff0000"));
}

void TestKitRoundedClip::cardCoversItsCornersOnlyWhenContentCanReachThem_data() {
    QTest::addColumn<QString>("paddings");
    QTest::addColumn<bool>("clips");
    QTest::newRow("no padding") << "padding: 0" << true;
    QTest::newRow("under the radius") << "padding: 11" << true;
    QTest::newRow("one side under it") << "padding: 16; leftPadding: 4" << true;
    QTest::newRow("the radius") << "padding: 12" << false;
    QTest::newRow("the default") << "" << false;
}

// Content kept a radius away from the edges cannot reach into a corner, so the card covers no
// corners, and they are still round: the frame's own background is. No card draws an
// off-screen layer: a change inside it would redraw the whole card off screen.
void TestKitRoundedClip::cardCoversItsCornersOnlyWhenContentCanReachThem() {
    QFETCH(QString, paddings);
    QFETCH(bool, clips);
    KitView view;
    const QString qml = QStringLiteral(R"(
import QtQuick
import TalvirUi
Rectangle {
    color: "#F8FAFC"
    TalvirCard {
        objectName: "box"
        x: 20; y: 20; width: 200
        backdropColor: "#F8FAFC"
        %1
        Rectangle { implicitHeight: 100; color: "#FF0000" }
    }
})")
                            .arg(paddings);
    QVERIFY(view.show(qml.toUtf8(), QSize(400, 200)));
    QQuickItem* box = view.find(QStringLiteral("box"));
    QVERIFY(box);
    QCOMPARE(box->property("clipsToFrame").toBool(), clips);
    QCOMPARE(view.findVisible(QStringLiteral("talvir-card-corners"), box) != nullptr, clips);
    QVERIFY(!QQmlProperty::read(box, QStringLiteral("layer.enabled")).toBool());
    const auto at = pixelsOf(view, box);
    QCOMPARE(at(0.5, 0.5).name(), QStringLiteral("#f8fafc"));
    QCOMPARE(at(box->width() - 1, box->height() - 1).name(), QStringLiteral("#f8fafc"));
    QCOMPARE(at(box->width() / 2, box->height() / 2).name(), QStringLiteral("#ff0000"));
}

QTEST_MAIN(TestKitRoundedClip)
