#include "tst_kit_controls.h"

#include <QFontInfo>
#include <QQmlContext>
#include <QQmlProperty>
#include <QtTest>

#include "color_reference.h"
#include "kit_view.h"

namespace {

QString argbHex(const QColor& color) {
    return hexString(color.rgba());
}

}  // namespace

void TestKitControls::iconNamesAreSingleGlyphs_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"info_outline", "check_circle_outline", "error_outline", "close",
                             "check", "search", "more_vert", "menu", "add"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

// The icon font turns the name into one glyph of the icon's size (a missing ligature would
// spell the name out).
void TestKitControls::iconNamesAreSingleGlyphs() {
    QFETCH(QString, name);
    KitView view;
    const QString qml = QStringLiteral(R"(
import QtQuick
import TalvirUi
TalvirIcon { name: "%1"; size: 20; color: "#B91C1C" }
)")
                            .arg(name);
    QVERIFY(view.show(qml.toUtf8()));
    QQuickItem* glyph = view.findVisible(QStringLiteral("talvir-icon-glyph"));
    QVERIFY(glyph);
    QCOMPARE(glyph->property("font").value<QFont>().family(), QStringLiteral("Material Icons"));
    QCOMPARE(QFontInfo(glyph->property("font").value<QFont>()).family(),
             QStringLiteral("Material Icons"));
    QVERIFY2(glyph->implicitWidth() <= 20.5, qPrintable(QString::number(glyph->implicitWidth())));
    QVERIFY(glyph->implicitWidth() >= 19.5);
    QCOMPARE(argbHex(glyph->property("color").value<QColor>()), QStringLiteral("#FFB91C1C"));
    QCOMPARE(view.root()->implicitWidth(), 20.0);
}

void TestKitControls::warningAmberIsDrawnRounded() {
    KitView view;
    QVERIFY(view.show(R"(
import QtQuick
import TalvirUi
TalvirIcon { name: "warning_amber"; size: 20; color: "#B45309" }
)"));
    QVERIFY(view.root()->property("drawn").toBool());
    QVERIFY(!view.findVisible(QStringLiteral("talvir-icon-glyph")));
    QQuickItem* shape = nullptr;
    for (QQuickItem* item : view.root()->childItems()) {
        for (QQuickItem* inner : item->childItems()) {
            if (QByteArray(inner->metaObject()->className()).contains("WarningAmber"))
                shape = inner;
        }
    }
    QVERIFY(shape);
    QCOMPARE(shape->implicitWidth(), 20.0);
    QCOMPARE(argbHex(shape->property("color").value<QColor>()), QStringLiteral("#FFB45309"));
}

void TestKitControls::buttonSizesFollowTheirStyles_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("minHeight");
    QTest::addColumn<double>("padding");
    QTest::newRow("filled") << "TalvirFilledButton" << 40.0 << 16.0;
    QTest::newRow("outlined") << "TalvirOutlinedButton" << 40.0 << 16.0;
    QTest::newRow("text") << "TalvirTextButton" << 40.0 << 12.0;
}

// At least 64 × 40; a label wider than that sets the width with the style's padding.
void TestKitControls::buttonSizesFollowTheirStyles() {
    QFETCH(QString, type);
    QFETCH(double, minHeight);
    QFETCH(double, padding);
    KitView view;
    const QString qml = QStringLiteral(R"(
import QtQuick
import TalvirUi
Column {
    %1 { objectName: "short"; text: "OK" }
    %1 { objectName: "long"; text: "Start the exam server now" }
})")
                            .arg(type);
    QVERIFY(view.show(qml.toUtf8()));
    QQuickItem* shortButton = view.find(QStringLiteral("short"));
    QQuickItem* longButton = view.find(QStringLiteral("long"));
    QCOMPARE(shortButton->width(), 64.0);
    QCOMPARE(shortButton->height(), minHeight);
    QCOMPARE(longButton->height(), minHeight);
    const double content = longButton->property("implicitContentWidth").toDouble();
    QVERIFY(content > 64);
    QCOMPARE(longButton->width(), content + 2 * padding);
    const QFont font = longButton->property("font").value<QFont>();
    QCOMPARE(font.pixelSize(), 14);
    QCOMPARE(int(font.weight()), 600);
}

// A switch without label keeps its own width, so it sits inside the row's right padding.
void TestKitControls::listTileTrailingSitsAtTheRightEnd() {
    KitView view;
    QVERIFY(view.show(R"(
import QtQuick
import TalvirUi
Column {
    TalvirListTile {
        objectName: "tile"
        width: 400
        iconName: "power_settings_new"
        text: "Start automatically"
        trailing: TalvirSwitch { objectName: "switch" }
    }
})"));
    QQuickItem* tile = view.find(QStringLiteral("tile"));
    QQuickItem* toggle = view.find(QStringLiteral("switch"));
    QVERIFY(tile && toggle);
    QCOMPARE(toggle->width(), 52.0);
    const QRectF box = toggle->mapRectToItem(tile, QRectF(0, 0, toggle->width(), toggle->height()));
    QCOMPARE(box.right(), 400.0 - 16);
    QCOMPARE(box.center().y(), tile->height() / 2);
    QCOMPARE(tile->height(), 56.0);
}

void TestKitControls::accessibleNameDefaultsToText_data() {
    QTest::addColumn<QString>("control");
    for (const char* type :
         {"TalvirFilledButton", "TalvirOutlinedButton", "TalvirTextButton", "TalvirIconButton",
          "TalvirSwitch", "TalvirListTile", "TalvirChoiceChip", "TalvirFloatingActionButton",
          "TalvirMenuItem", "TalvirNavigationDestination"}) {
        QTest::newRow(type) << QString::fromLatin1(type);
    }
}

void TestKitControls::accessibleNameDefaultsToText() {
    QFETCH(QString, control);
    KitView view;
    const QString qml = QStringLiteral(R"(
import QtQuick
import TalvirUi
Column {
    %1 { objectName: "default"; text: "Restart the server" }
    %1 { objectName: "named"; text: "Restart"; Accessible.name: "Restart the exam server" }
})")
                            .arg(control);
    QVERIFY(view.show(qml.toUtf8()));
    const auto accessibleName = [&view](const char* name) {
        QQuickItem* item = view.find(QString::fromLatin1(name));
        return QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(view.root()))
            .read()
            .toString();
    };
    QCOMPARE(accessibleName("default"), QStringLiteral("Restart the server"));
    QCOMPARE(accessibleName("named"), QStringLiteral("Restart the exam server"));
}

// Tab moves the keyboard focus; the focused control shows the primary ring, the other none.
void TestKitControls::keyboardFocusShowsTheRing() {
    KitView view;
    QVERIFY(view.show(R"(
import QtQuick
import TalvirUi
Row {
    spacing: 16
    TalvirFilledButton { objectName: "first"; text: "First" }
    TalvirOutlinedButton { objectName: "second"; text: "Second" }
    TalvirSwitch { objectName: "third"; text: "Third" }
})"));
    view.window().requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&view.window()));
    const auto ringOf = [&view](const char* name) -> QQuickItem* {
        QQuickItem* control = view.find(QString::fromLatin1(name));
        QList<QQuickItem*> stack{control};
        while (!stack.isEmpty()) {
            QQuickItem* item = stack.takeLast();
            if (QByteArray(item->metaObject()->className()).contains("TalvirFocusRing"))
                return item;
            stack.append(item->childItems());
        }
        return nullptr;
    };
    for (const char* name : {"first", "second", "third"}) {
        QVERIFY2(ringOf(name), name);
        QVERIFY(!ringOf(name)->isVisible());
    }
    QTest::keyClick(&view.window(), Qt::Key_Tab);
    QTest::keyClick(&view.window(), Qt::Key_Tab);
    QVERIFY(view.find(QStringLiteral("second"))->hasActiveFocus());
    QQuickItem* ring = ringOf("second");
    QVERIFY(ring->isVisible());
    QCOMPARE(argbHex(QQmlProperty::read(ring, "border.color").value<QColor>()),
             QStringLiteral("#FF6D28D9"));
    QVERIFY(!ringOf("first")->isVisible());
    QTest::keyClick(&view.window(), Qt::Key_Tab);
    QVERIFY(ringOf("third")->isVisible());
    QVERIFY(!ringOf("second")->isVisible());
}

void TestKitControls::dialogTitleAndContentStyles() {
    KitView view;
    QVERIFY(view.show(R"(
import QtQuick
import QtQuick.Controls.Basic
import TalvirUi
Item {
    TalvirDialog {
        objectName: "dialog"
        title: "Stop the server?"
        text: "Students lose their connection."
        standardButtons: Dialog.Cancel
    }
})",
                      QSize(800, 600)));
    QObject* dialog = view.root()->findChild<QObject*>(QStringLiteral("dialog"));
    QVERIFY(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    QTRY_VERIFY(dialog->property("opened").toBool());
    QVERIFY(dialog->property("modal").toBool());
    auto* title = dialog->property("header").value<QQuickItem*>();
    auto* content = dialog->property("contentItem").value<QQuickItem*>();
    QVERIFY(title && content);
    QCOMPARE(title->property("font").value<QFont>().pixelSize(), 18);
    QCOMPARE(argbHex(title->property("color").value<QColor>()), QStringLiteral("#FF0F172A"));
    QCOMPARE(content->property("font").value<QFont>().pixelSize(), 14);
    QCOMPARE(argbHex(content->property("color").value<QColor>()), QStringLiteral("#FF64748B"));
    auto* background = dialog->property("background").value<QQuickItem*>();
    QCOMPARE(background->property("radius").toDouble(), 16.0);
    QCOMPARE(argbHex(background->property("color").value<QColor>()), QStringLiteral("#FFFFFFFF"));
}

// Push, replace and pop show the new page at once and hide the old one at once.
void TestKitControls::pagesChangeWithoutTransition() {
    KitView view;
    QVERIFY(view.show(R"(
import QtQuick
import TalvirUi
TalvirPageStack {
    objectName: "stack"
    initialItem: Rectangle { objectName: "first" }
    property Component next: Rectangle { objectName: "second" }
    function pushNext() { push(next) }
    function popOne() { pop() }
})"));
    QQuickItem* stack = view.root();
    QQuickItem* first = view.findVisible(QStringLiteral("first"));
    QVERIFY(first);
    QMetaObject::invokeMethod(stack, "pushNext");
    QVERIFY(!stack->property("busy").toBool());
    QQuickItem* second = view.findVisible(QStringLiteral("second"));
    QVERIFY(second);
    QCOMPARE(second->opacity(), 1.0);
    QCOMPARE(second->x(), 0.0);
    QVERIFY(!shownOnScreen(first));
    QMetaObject::invokeMethod(stack, "popOne");
    QVERIFY(!stack->property("busy").toBool());
    QVERIFY(shownOnScreen(first));
    QCOMPARE(first->x(), 0.0);
    QVERIFY(!view.findVisible(QStringLiteral("second")));
}

// Each control and component of the kit is on the gallery page.
void TestKitControls::galleryShowsEveryControl() {
    KitView view;
    QVERIFY(view.showUrl(QUrl(QStringLiteral("qrc:/qt/qml/TalvirUi/KitGallery.qml")),
                         QSize(1280, 960)));
    for (const char* name : {"gallery-top-app-bar",
                             "gallery-navigation-rail",
                             "gallery-navigation-bar",
                             "gallery-filled-button",
                             "gallery-outlined-button",
                             "gallery-text-button",
                             "gallery-icon-button",
                             "gallery-focused-button",
                             "gallery-switch",
                             "gallery-choice-chip",
                             "gallery-progress",
                             "gallery-list-tile",
                             "gallery-divider",
                             "gallery-text-field",
                             "gallery-search-bar",
                             "gallery-fab",
                             "gallery-card",
                             "gallery-card-plain",
                             "gallery-alert-0",
                             "gallery-alert-5",
                             "talvir-toast-host"}) {
        QVERIFY2(view.find(QString::fromLatin1(name)), name);
    }
    // The popups open from the page.
    for (const char* name : {"gallery-dialog", "gallery-menu", "gallery-bottom-sheet"}) {
        QObject* popup = view.root()->findChild<QObject*>(QString::fromLatin1(name));
        QVERIFY2(popup, name);
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY2(popup->property("opened").toBool(), name);
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY2(!popup->property("visible").toBool(), name);
    }
    QObject* tooltip = view.root()->findChild<QObject*>(QStringLiteral("gallery-tooltip"));
    QVERIFY(tooltip);
    QTRY_VERIFY(tooltip->property("opened").toBool());
    // The toast the gallery shows at start.
    QVERIFY(view.find(QStringLiteral("talvir-toast")));
}

QTEST_MAIN(TestKitControls)
