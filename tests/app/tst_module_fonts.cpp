#include "tst_module_fonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "app/module_fonts.h"

// The order of the module's start: the host's window exists, the kit's fonts are added, then the
// page is made and its first frame drawn. Text laid out once must not be laid out again by that
// frame (a window told of the new fonts lays out all its text anew in its next frame).
void TestModuleFonts::firstFrameKeepsTheLayoutOfTextMadeAfterTheFonts() {
    QQuickWindow window;
    window.resize(320, 120);
    proctyl::addKitFontsBeforeAnyText();
    QVERIFY(!QCoreApplication::instance()->signalsBlocked());
    QCOMPARE(QFontInfo(QGuiApplication::font()).family(), QStringLiteral("Inter"));

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
Column {
    property int layouts: title.layouts + line.layouts
    Text {
        id: title
        property int layouts: 0
        text: "Exam server"
        font.pixelSize: 18
        font.weight: Font.DemiBold
        onLineLaidOut: layouts++
    }
    Text {
        id: line
        property int layouts: 0
        width: 300
        text: "The exam server is running and answers on this computer"
        wrapMode: Text.Wrap
        onLineLaidOut: layouts++
    }
}
)",
                      QUrl());
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(page, qPrintable(component.errorString()));
    page->setParentItem(window.contentItem());
    const int laidOut = page->property("layouts").toInt();
    QVERIFY(laidOut > 0);

    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    window.show();
    QVERIFY(swapped.wait(5000));
    QCOMPARE(page->property("layouts").toInt(), laidOut);
}

QTEST_MAIN(TestModuleFonts)
