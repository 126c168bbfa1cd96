/*
 * Loads the kit's controls into a KitView made anew in each test that needs one, and checks icons,
 * progress ring, buttons, list tile, focus ring, menu, dialog, page stack and gallery. Sizes,
 * fonts and colours are read from item properties, while painted shapes are judged by single
 * pixels of a grabbed frame, which settledFrame() takes again until the ink has arrived. Keyboard
 * tests activate the window before they send keys. Tests that query accessible interfaces switch
 * QAccessible on first and off at their end, and the scrolling rule is tested as a plain function
 * without a view.
 */
#include "tst_kit_controls.h"

#include <QAccessible>
#include <QFontInfo>
#include <QQmlContext>
#include <QQmlProperty>
#include <QtTest>

#include "color_reference.h"
#include "controls/talvir_focus_scroll.h"
#include "kit_view.h"

namespace {

// rgba() gives 0xAARRGGBB, which is why the "#B91C1C" written in the QML is compared as
// "#FFB91C1C".
QString argbHex(const QColor& color) {
    return hexString(color.rgba());
}

// A frame of the window as it is drawn, waiting for painted items (a Canvas paints on a later
// polish) to reach it: until `ready` holds for the image or two seconds have gone.
template <typename Ready>
QImage settledFrame(QQuickWindow& window, Ready ready) {
    QImage image;
    // 40 grabs with 50 ms after each make the two seconds. If ready never holds, the last frame is
    // returned all the same, and the caller's own checks report what is missing from it.
    for (int attempt = 0; attempt < 40; ++attempt) {
        image = window.grabWindow();
        if (ready(image))
            break;
        // qWait() keeps the event loop running; a plain sleep would hold up the very painting this
        // loop waits for.
        QTest::qWait(50);
    }
    return image;
}

// Any pixel that is not pure white counts, even the faint rim of an antialiased stroke, so sample
// points have to stay clear of edges and the page has to be white. The point is used as an image
// pixel, so it fits where one item unit is one pixel.
bool inked(const QImage& image, QPointF at) {
    return image.pixelColor(at.toPoint()) != QColor(Qt::white);
}

}  // namespace

// The names in the loop must come from the kit's own family. admin_panel_settings has a second row
// with outlined set, to show that the style switches the family under the same name.
void TestKitControls::iconNamesAreSingleGlyphs_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("outlined");
    QTest::addColumn<QString>("family");
    for (const char* name :
         {"info_outline", "check_circle_outline", "error_outline", "close", "check", "search",
          "more_vert", "menu", "add", "admin_panel_settings"}) {
        QTest::newRow(name) << QString::fromLatin1(name) << false << "Talvir Icons";
    }
    QTest::newRow("admin_panel_settings, outlined")
        << "admin_panel_settings" << true << "Material Icons Outlined";
}

// The icon font turns the name into one glyph of the icon's size (a missing ligature would
// spell the name out).
void TestKitControls::iconNamesAreSingleGlyphs() {
    QFETCH(QString, name);
    QFETCH(bool, outlined);
    QFETCH(QString, family);
    KitView view;
    const QString qml = QStringLiteral(R"(
import QtQuick
import TalvirUi
TalvirIcon { name: "%1"; outlined: %2; size: 20; color: "#B91C1C" }
)")
                            .arg(name, outlined ? "true" : "false");
    QVERIFY(view.show(qml.toUtf8()));
    QQuickItem* glyph = view.findVisible(QStringLiteral("talvir-icon-glyph"));
    QVERIFY(glyph);
    QCOMPARE(glyph->property("font").value<QFont>().family(), family);
    // QFont::family() is only what was asked for, while QFontInfo tells the family in use, so a
    // font that did not load and was substituted is caught here.
    QCOMPARE(QFontInfo(glyph->property("font").value<QFont>()).family(), family);
    // One glyph of a 20 unit icon is about 20 wide, with half a unit allowed either way; a name
    // spelt out in letters would be wider than that.
    QVERIFY2(glyph->implicitWidth() <= 20.5, qPrintable(QString::number(glyph->implicitWidth())));
    QVERIFY(glyph->implicitWidth() >= 19.5);
    QCOMPARE(argbHex(glyph->property("color").value<QColor>()), QStringLiteral("#FFB91C1C"));
    QCOMPARE(view.root()->implicitWidth(), 20.0);
}

// The outlined style is drawn as an outline: far less ink than the filled icon of the same name.
void TestKitControls::outlinedIconIsAnOutline() {
    KitView view;
    QVERIFY(view.show(R"(
import QtQuick
import TalvirUi
Rectangle {
    color: "white"
    TalvirIcon { objectName: "filled"; name: "admin_panel_settings"; size: 96; color: "black" }
    TalvirIcon { objectName: "outlined"; x: 120; name: "admin_panel_settings"; outlined: true; size: 96; color: "black" }
}
)"));
    // Counts the pixels darker than mid grey in a grab of one item; each comparison adds 0 or 1.
    // Both icons have the same size, so their counts can be compared directly.
    const auto ink = [&](const char* name) {
        const QImage image = testing_support::grabItem(view.find(QString::fromLatin1(name)));
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    const int filled = ink("filled");
    const int outlined = ink("outlined");
    QVERIFY2(outlined > 200, qPrintable(QString::number(outlined)));  // drawn, not missing
    // Three quarters in whole numbers: if the filled icon had 1000 dark pixels, the outline would
    // have to stay under 750. The lower bound before it keeps an empty drawing from passing as a
    // light one.
    QVERIFY2(outlined < filled * 3 / 4,
             qPrintable(QStringLiteral("%1 of %2").arg(outlined).arg(filled)));
}

// This name is not taken from the icon font: drawn is true, no glyph is visible, and an item of
// its own carries the size and the colour given to the icon.
void TestKitControls::warningAmberIsDrawnRounded() {
    KitView view;
    QVERIFY(view.show(R"(
import QtQuick
import TalvirUi
TalvirIcon { name: "warning_amber"; size: 20; color: "#B45309" }
)"));
    QVERIFY(view.root()->property("drawn").toBool());
    QVERIFY(!view.findVisible(QStringLiteral("talvir-icon-glyph")));
    // A type defined in QML has a class name with a generated suffix, so it is matched by a part
    // of the name. The search looks exactly two levels below the root; nesting the shape
    // differently means changing these loops.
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

// Painted on the icon font's 24-unit grid: the mark and its dot in the colour, the triangle's
// inside and the space around it clear.
void TestKitControls::warningAmberIsPaintedOnItsGrid() {
    KitView view;
    QVERIFY(view.show(R"(
import QtQuick
import TalvirUi
Rectangle {
    color: "white"
    TalvirIcon { x: 10; y: 10; name: "warning_amber"; size: 48; color: "#B45309" }
})",
                      QSize(100, 100)));
    // On the grid, scaled by 2 and moved by 10.
    const auto at = [](double x, double y) { return QPointF(10 + 2 * x, 10 + 2 * y); };
    // (12, 16.6) on the grid becomes (34, 43.2) in the window. Ink at that point is taken as the
    // sign that the painting has arrived, and this one frame then serves all the checks below.
    const QImage image = settledFrame(
        view.window(), [&](const QImage& frame) { return inked(frame, at(12, 16.6)); });
    // name() gives lower-case #rrggbb without alpha, hence the spelling that differs from the
    // argbHex() checks. An exact match needs points well inside the shape, where no antialiasing
    // mixes in white.
    QCOMPARE(image.pixelColor(at(12, 16.6).toPoint()).name(), QStringLiteral("#b45309"));
    QCOMPARE(image.pixelColor(at(12, 11.6).toPoint()).name(), QStringLiteral("#b45309"));
    QVERIFY(inked(image, at(12, 19.8)));  // the base line
    QVERIFY(!inked(image, at(12, 7.6)));  // inside, above the mark
    QVERIFY(!inked(image, at(7, 15)));    // inside, left of the mark
    QVERIFY(!inked(image, at(1, 1)));
    QVERIFY(!inked(image, at(23, 23)));
}

// The positions keep away from the ends of the arc: a quarter ends at 90 degrees, so 80 must be
// inked and 135 clear. The clear positions also mean that no track is drawn for the rest of the
// circle. A value of 3 has to look like 1, a full ring.
void TestKitControls::progressArcReachesAsFarAsItsValue_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<int>>("inkedAt");  // clock positions in degrees from the top
    QTest::addColumn<QList<int>>("clearAt");
    QTest::newRow("none") << 0.0 << QList<int>{} << QList<int>{45, 90, 180, 270};
    QTest::newRow("a quarter") << 0.25 << QList<int>{10, 45, 80} << QList<int>{135, 180, 270};
    QTest::newRow("a half") << 0.5 << QList<int>{45, 90, 170} << QList<int>{225, 270, 315};
    QTest::newRow("all") << 1.0 << QList<int>{45, 135, 225, 315} << QList<int>{};
    QTest::newRow("more than all") << 3.0 << QList<int>{45, 135, 225, 315} << QList<int>{};
}

// A known value draws the arc clockwise from the top over that share of the circle.
void TestKitControls::progressArcReachesAsFarAsItsValue() {
    QFETCH(double, value);
    QFETCH(QList<int>, inkedAt);
    QFETCH(QList<int>, clearAt);
    KitView view;
    const QString qml = QStringLiteral(R"(
import QtQuick
import TalvirUi
Rectangle {
    color: "white"
    TalvirProgressIndicator { x: 10; y: 10; size: 80; strokeWidth: 8; running: false; value: %1 }
})")
                            .arg(value);
    QVERIFY(view.show(qml.toUtf8(), QSize(100, 100)));
    // On the middle of the stroke: radius (80 - 8) / 2 around the centre (50, 50).
    const auto onRing = [](int degrees) {
        // Degrees run clockwise from the top and y grows downwards, hence sine for x and minus
        // cosine for y: 90 gives (86, 50) and 180 gives (50, 86).
        const double angle = qDegreesToRadians(double(degrees));
        return QPointF(50 + 36 * std::sin(angle), 50 - 36 * std::cos(angle));
    };
    const QImage image = settledFrame(view.window(), [&](const QImage& frame) {
        // A row that expects no ink has nothing to wait for and takes the first frame; the others
        // wait for their first inked position.
        return inkedAt.isEmpty() || inked(frame, onRing(inkedAt.first()));
    });
    for (int degrees : inkedAt)
        QVERIFY2(inked(image, onRing(degrees)), qPrintable(QString::number(degrees)));
    for (int degrees : clearAt)
        QVERIFY2(!inked(image, onRing(degrees)), qPrintable(QString::number(degrees)));
    // The centre stays clear at each value, so the shape is a stroke and not a filled sector.
    QVERIFY(!inked(image, QPointF(50, 50)));
}

// Turning needs three things together: running, visible and no known value. The first row has them
// all, and each later row takes away just one.
void TestKitControls::progressRingTurnsOnlyWhileItsValueIsUnknown_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("turns");
    QTest::newRow("running, value unknown") << "running: true" << true;
    QTest::newRow("stopped") << "running: false" << false;
    QTest::newRow("running, value known") << "running: true; value: 0.5" << false;
    QTest::newRow("running, hidden") << "running: true; visible: false" << false;
}

// An unknown value turns the arc in whole steps of a 24th of a turn; a known one, a stopped or
// a hidden indicator keeps it at the top. Stopping puts it back there.
void TestKitControls::progressRingTurnsOnlyWhileItsValueIsUnknown() {
    QFETCH(QString, settings);
    QFETCH(bool, turns);
    KitView view;
    const QString qml = QStringLiteral(R"(
import QtQuick
import TalvirUi
Item {
    TalvirProgressIndicator { objectName: "ring"; %1 }
})")
                            .arg(settings);
    QVERIFY(view.show(qml.toUtf8(), QSize(100, 100)));
    QQuickItem* ring = view.find(QStringLiteral("ring"));
    QQuickItem* arc = view.find(QStringLiteral("talvir-progress-arc"), ring);
    QVERIFY(ring && arc);
    QCOMPARE(arc->property("turning").toBool(), turns);
    if (!turns) {
        // The wait gives an animation that should not be running the time to move the arc before
        // its rotation is read.
        QTest::qWait(200);
        QCOMPARE(arc->rotation(), 0.0);
        return;
    }
    QTRY_VERIFY(arc->rotation() >= 30);
    // A 24th of a turn is 15 degrees, so a rotation of 45 gives exactly 3, while a smooth
    // animation would stop at fractions such as 2.7. No event loop runs since the wait ended, so
    // the arc cannot move between the two reads.
    const double steps = arc->rotation() / 15;
    QCOMPARE(steps, std::round(steps));
    // No event loop runs between stopping and the checks, so the arc has to go back to the top as
    // part of the property change itself.
    ring->setProperty("running", false);
    QVERIFY(!arc->property("turning").toBool());
    QCOMPARE(arc->rotation(), 0.0);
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
    // arg() replaces each %1 with the same text, so one call sets the type of both buttons.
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
    // The label's width depends on the font, so it is read from the button and the expected width
    // is built from it: a content of 170 would give 170 + 2 * 16 = 202 for a filled button and 170
    // + 2 * 12 = 194 for a text button.
    const double content = longButton->property("implicitContentWidth").toDouble();
    // Makes sure that the long label is past the minimum width; otherwise the minimum could decide
    // the width and the padding would go untested.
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
    // The fixed width matters for the next check: a switch stretched across the row could end at
    // the same right edge.
    QCOMPARE(toggle->width(), 52.0);
    // In the tile's coordinates, so the right edge is expected at 384 and the middle at 28, half
    // of the tile's height of 56.
    const QRectF box = toggle->mapRectToItem(tile, QRectF(0, 0, toggle->width(), toggle->height()));
    QCOMPARE(box.right(), 400.0 - 16);
    QCOMPARE(box.center().y(), tile->height() / 2);
    QCOMPARE(tile->height(), 56.0);
}

void TestKitControls::accessibleNameDefaultsToText_data() {
    QTest::addColumn<QString>("control");
    for (const char* type :
         {"TalvirFilledButton", "TalvirOutlinedButton", "TalvirTextButton", "TalvirIconButton",
          "TalvirSwitch", "TalvirListTile", "TalvirChoiceChip", "TalvirMenuItem"}) {
        QTest::newRow(type) << QString::fromLatin1(type);
    }
}

// One instance leaves Accessible.name alone and the other sets it, which shows both that the
// default follows text and that a name given by the page wins over it.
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
        // Accessible is an attached type, and its name can be resolved only through the imports of
        // a QML context, so the context of the root is passed along.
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
    // Searches the control's item tree with a stack and matches a part of the class name, as QML
    // types carry a generated suffix. It gives null if the control has no ring, which the loop
    // below checks before the rings are used.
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
    // Before a key is pressed each control has its ring, but hidden: activating the window alone
    // must not show one.
    for (const char* name : {"first", "second", "third"}) {
        QVERIFY2(ringOf(name), name);
        QVERIFY(!ringOf(name)->isVisible());
    }
    // The first Tab reaches the first button and the next one the second. Focus that arrives by
    // Tab counts as keyboard focus, which the ring depends on here.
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

// Down in an open menu highlights an item with a fill of 1.1:1 against the menu; the ring says
// where the keyboard is.
void TestKitControls::menuItemOfTheKeyboardShowsTheRing() {
    KitView view;
    QVERIFY(view.show(R"(
import QtQuick
import TalvirUi
Item {
    width: 300; height: 200
    TalvirMenu {
        objectName: "menu"
        TalvirMenuItem { objectName: "stop"; text: "Stop" }
        TalvirMenuItem { objectName: "quit"; text: "Quit" }
    }
})"));
    view.window().requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&view.window()));
    // A menu is a popup and not a QQuickItem, so it is looked up as a QObject child of the root
    // and not through view.find().
    QObject* menu = view.root()->findChild<QObject*>(QStringLiteral("menu"));
    QVERIFY(menu);
    QMetaObject::invokeMethod(menu, "open");
    // The menu's items stand in the window's overlay, above the root.
    QQuickItem* overlay = view.window().contentItem();
    const auto item = [&](const char* name) {
        return view.find(QString::fromLatin1(name), overlay);
    };
    // The items may reach the window some time after open() returns, so the test waits for the
    // first before it looks for rings inside them.
    QTRY_VERIFY(item("stop"));
    // Inside the loop, item is the element taken from the stack and hides the lambda of the same
    // name, so the lookup by name has to be done before the loop starts.
    const auto ringOf = [&](const char* name) -> QQuickItem* {
        QList<QQuickItem*> stack{item(name)};
        while (!stack.isEmpty()) {
            QQuickItem* item = stack.takeLast();
            if (QByteArray(item->metaObject()->className()).contains("TalvirFocusRing"))
                return item;
            stack.append(item->childItems());
        }
        return nullptr;
    };
    QVERIFY(ringOf("stop") && ringOf("quit"));
    // The menu opens with no item highlighted, so the first Down lands on the first item and the
    // next Down moves on to the second.
    QTest::keyClick(&view.window(), Qt::Key_Down);
    QTRY_VERIFY(item("stop")->property("highlighted").toBool());
    QVERIFY(ringOf("stop")->isVisible());
    QVERIFY(!ringOf("quit")->isVisible());
    QCOMPARE(argbHex(QQmlProperty::read(ringOf("stop"), "border.color").value<QColor>()),
             QStringLiteral("#FF6D28D9"));
    QTest::keyClick(&view.window(), Qt::Key_Down);
    QTRY_VERIFY(ringOf("quit")->isVisible());
    QVERIFY(!ringOf("stop")->isVisible());
}

// A view 300 high over content 1000 high, kept 16 around the focused span.
void TestKitControls::focusedSpanIsScrolledIntoView_data() {
    // contentY is the position before the call and shown the one expected after it; top and bottom
    // are the focused span in the content's coordinates.
    QTest::addColumn<qreal>("contentY");
    QTest::addColumn<qreal>("top");
    QTest::addColumn<qreal>("bottom");
    QTest::addColumn<qreal>("shown");
    QTest::newRow("in view: stays") << 100.0 << 150.0 << 190.0 << 100.0;
    // 116 - 16 is exactly the view's top at 100, and 384 + 16 exactly its bottom at 400, so both
    // margins just fit and nothing moves.
    QTest::newRow("just in view with its margin") << 100.0 << 116.0 << 384.0 << 100.0;
    // The span's bottom with its margin is brought to the view's lower edge: 540 + 16 - 300 = 256,
    // and in the next row 320 + 16 - 300 = 36.
    QTest::newRow("below the fold") << 0.0 << 500.0 << 540.0 << 256.0;
    QTest::newRow("partly below") << 0.0 << 280.0 << 320.0 << 36.0;
    // Scrolling up, the top and its margin decide: 40 - 16 = 24.
    QTest::newRow("above the view (Tab wrapped)") << 600.0 << 40.0 << 80.0 << 24.0;
    // 8 - 16 would give -8, which is held at 0.
    QTest::newRow("near the top: not above the content") << 600.0 << 8.0 << 48.0 << 0.0;
    // 996 + 16 - 300 would give 712, which is held at 1000 - 300 = 700, the furthest the content
    // can scroll.
    QTest::newRow("near the end: not below the content") << 0.0 << 960.0 << 996.0 << 700.0;
    // A span 500 high cannot fit into 300. Showing its bottom would need 900 + 16 - 300 = 616 and
    // hide where it starts, so the top decides: 400 - 16 = 384.
    QTest::newRow("taller than the view: its top") << 0.0 << 400.0 << 900.0 << 384.0;
}

void TestKitControls::focusedSpanIsScrolledIntoView() {
    QFETCH(qreal, contentY);
    QFETCH(qreal, top);
    QFETCH(qreal, bottom);
    QFETCH(qreal, shown);
    // In order: the current position, the view's height, the content's height, the span's top and
    // bottom, and the margin.
    QCOMPARE(talvir::ui::contentYShowing(contentY, 300, 1000, top, bottom, 16), shown);
}

// A screen reader walks a dialog's accessible children: the title, the text, then the buttons
// below them, as a person reads it.
void TestKitControls::dialogIsReadInTheOrderItShows() {
    // Takes the place of a connected screen reader, so that the items keep their accessible side
    // up to date while the dialog is built and opened.
    QAccessible::setActive(true);
    KitView view;
    QVERIFY(view.show(R"(
import QtQuick
import QtQuick.Controls
import TalvirUi
Item {
    TalvirDialog {
        objectName: "dialog"
        parent: Overlay.overlay
        title: "Stop it?"
        text: "It stops."
        footer: Row {
            TalvirTextButton { text: "Keep" }
            TalvirFilledButton { text: "Stop" }
        }
    }
})"));
    QObject* dialog = view.root()->findChild<QObject*>(QStringLiteral("dialog"));
    QVERIFY(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    QQuickItem* text = nullptr;
    // The assignment is repeated at each try, so text holds the item as soon as the check
    // succeeds. The search starts at the window's content item because the dialog is shown in the
    // overlay and not below the root.
    QTRY_VERIFY((text = view.find(QStringLiteral("dialog-text"), view.window().contentItem())));
    // The names in the order a screen reader meets them below the dialog's own object.
    QStringList names;
    // A std::function and not auto, since the lambda calls itself through the variable. A node's
    // name is noted before those of its children, and nodes without a name are passed through, so
    // extra containers do not disturb the order.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            const QString name = child->text(QAccessible::Name);
            if (!name.isEmpty())
                names << name;
            walk(child);
        }
    };
    // Starts at the parent of the text; the walk lists descendants only, so the starting object's
    // own name is not in the result.
    walk(QAccessible::queryAccessibleInterface(text->parentItem()));
    // Comparing the whole list also fails when a name is read twice or an extra one turns up.
    QCOMPARE(names, (QStringList{"Stop it?", "It stops.", "Keep", "Stop"}));
    // The setting is global to the program and would otherwise stay on for the tests that follow.
    QAccessible::setActive(false);
}

// A row that unfolds more below it is expandable, and expanded or collapsed, for screen
// readers, and never checked; a change is sent as a change of those states.
void TestKitControls::expansionIsToldInPlaceOfChecked() {
    QAccessible::setActive(true);
    KitView view;
    QVERIFY(view.show(R"(
import QtQuick
import TalvirUi
TalvirListTile {
    objectName: "row"
    property bool open: false
    text: "Check this machine"
    onClicked: open = !open
    TalvirExpansion.expanded: open
})"));
    QQuickItem* row = view.find(QStringLiteral("row"));
    QVERIFY(row);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(row);
    QVERIFY(node);
    QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Check this machine"));
    QAccessible::State state = node->state();
    QVERIFY(state.expandable && state.collapsed && !state.expanded);
    QVERIFY(!state.checkable && !state.checked);
    // Sets the property that a click would toggle; the binding on TalvirExpansion.expanded carries
    // it into the accessible state.
    row->setProperty("open", true);
    // A State is a copy of the flags at the time of the call, so it has to be fetched again after
    // the change.
    state = QAccessible::queryAccessibleInterface(row)->state();
    QVERIFY(state.expandable && state.expanded && !state.collapsed && !state.checked);
    QAccessible::setActive(false);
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
    // opened turns true only when the popup is fully open, after any enter transition, so the
    // styles below are read in their final state.
    QTRY_VERIFY(dialog->property("opened").toBool());
    QVERIFY(dialog->property("modal").toBool());
    // header, contentItem and background are properties that hold items, so the styles are read
    // from the items the dialog really uses, without relying on object names inside it.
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
    // push() and pop() are wrapped in functions without parameters, so that invokeMethod() can
    // call them by name alone.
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
    // busy is true while the stack runs a transition. Reading it straight after the call, before
    // the event loop runs again, shows that none was started.
    QVERIFY(!stack->property("busy").toBool());
    QQuickItem* second = view.findVisible(QStringLiteral("second"));
    QVERIFY(second);
    // A fade would still be below full opacity at this point, and a slide would still be away from
    // x = 0.
    QCOMPARE(second->opacity(), 1.0);
    QCOMPARE(second->x(), 0.0);
    // The covered page stays in the stack and is only hidden, so the pointer is still valid when
    // the page comes back after the pop.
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
    // Loaded by its resource address, so the page comes from the TalvirUi module built into the
    // test program and not from a file on disk.
    QVERIFY(view.showUrl(QUrl(QStringLiteral("qrc:/qt/qml/TalvirUi/KitGallery.qml")),
                         QSize(1280, 960)));
    for (const char* name :
         {"gallery-filled-button", "gallery-outlined-button", "gallery-text-button",
          "gallery-icon-button", "gallery-focused-button", "gallery-switch", "gallery-choice-chip",
          "gallery-progress", "gallery-list-tile", "gallery-divider", "gallery-card",
          "gallery-card-plain", "gallery-alert-0", "gallery-alert-5", "talvir-toast-host"}) {
        // The name doubles as the failure message, so a failed run says which item is not on the
        // page.
        QVERIFY2(view.find(QString::fromLatin1(name)), name);
    }
    // The popups open from the page.
    for (const char* name : {"gallery-dialog", "gallery-menu"}) {
        QObject* popup = view.root()->findChild<QObject*>(QString::fromLatin1(name));
        QVERIFY2(popup, name);
        // Each popup is waited for until it is fully open and again until it is no longer visible,
        // because both may take a transition; so the dialog has gone before the menu is opened.
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY2(popup->property("opened").toBool(), name);
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY2(!popup->property("visible").toBool(), name);
    }
    QObject* tooltip = view.root()->findChild<QObject*>(QStringLiteral("gallery-tooltip"));
    QVERIFY(tooltip);
    // The test does not open the tooltip; the page does so by itself, and the wait covers the time
    // it takes.
    QTRY_VERIFY(tooltip->property("opened").toBool());
    // The toast the gallery shows at start.
    QVERIFY(view.find(QStringLiteral("talvir-toast")));
}

QTEST_MAIN(TestKitControls)
