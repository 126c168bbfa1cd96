#include "tst_kit_rounded_clip.h"

#include <QImage>
#include <QtTest>

#include "kit_view.h"

void TestKitRoundedClip::cardAndToastClipTheirContentToTheRoundedShape_data() {
    QTest::addColumn<QString>("qml");
    QTest::addColumn<double>("radius");
    QTest::newRow("card") << QStringLiteral(R"(
import QtQuick
import TalvirUi
Rectangle {
    color: "#F8FAFC"
    TalvirCard {
        objectName: "box"
        x: 20; y: 20; width: 200
        padding: 0
        Rectangle { implicitHeight: 100; color: "#FF0000" }
    }
})") << 12.0;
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
})") << 8.0;
}

// On a hardware renderer the corner outside the arc shows the page, the inside the content.
void TestKitRoundedClip::cardAndToastClipTheirContentToTheRoundedShape() {
    QFETCH(QString, qml);
    QFETCH(double, radius);
    KitView view;
    QVERIFY(view.show(qml.toUtf8(), QSize(400, 200)));
    if (view.window().rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        QSKIP("the software renderer clips to the bounding box only");
    }
    QQuickItem* box = view.find(QStringLiteral("box"));
    QVERIFY(box);
    QTRY_COMPARE(box->opacity(), 1.0);
    const QImage image = view.window().grabWindow();
    const QPointF topLeft = box->mapToScene(QPointF(0, 0));
    const auto at = [&](double dx, double dy) {
        return image.pixelColor((topLeft + QPointF(dx, dy)).toPoint());
    };
    // The corner pixel lies outside the arc.
    QCOMPARE(at(0.5, 0.5).name(), QStringLiteral("#f8fafc"));
    QCOMPARE(at(box->width() - 1, box->height() - 1).name(), QStringLiteral("#f8fafc"));
    // Just inside the arc, and in the middle, the content shows.
    QCOMPARE(at(radius, radius).red(), 255);
    QCOMPARE(at(box->width() / 2, box->height() / 2).name(), QStringLiteral("#ff0000"));
}

QTEST_MAIN(TestKitRoundedClip)
