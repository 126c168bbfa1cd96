/*
 * Loads small QML pages into a KitView and reads geometry, colours and state back from the created
 * items, to check the kit's card, shown-once slot, alert and toasts. Data-driven tests paste a
 * row's text into the QML with arg() and find the results by object name. Toast tests that need a
 * host start with showToastWindow(), which fills view_ and clock_; host() and currentToast()
 * dereference view_, so they cannot be used before it. After that a toast is shown through
 * showTalvirToast(), picked up by currentToast() and aged by advancing the manual clock, while the
 * removal of a closed toast is awaited in real time with QTRY_VERIFY.
 */
#include "tst_kit_components.h"

#include <QQmlProperty>
#include <QtTest>

#include "color_reference.h"
#include "components/toast.h"
#include "components/toast_host.h"

using namespace std::chrono_literals;
using namespace talvir::ui;

namespace {

// rgba() packs the colour as 0xAARRGGBB, so the expected strings carry alpha first: "#146D28D9" is
// the colour 6D28D9 at alpha 0x14, which is 20 of 255.
QString argbHex(const QColor& color) {
    return hexString(color.rgba());
}

// The item must not be null. One without a color property gives an invalid QColor, which reads as
// opaque black and then fails the comparison.
QString colorOf(QQuickItem* item) {
    return argbHex(item->property("color").value<QColor>());
}

// The page and the host are siblings, so the host is not among the parents of the page that the
// tests pass as context. closeText is the text closeButtonClosesTheToast() expects on the button.
const char* const kToastPage = R"(
import QtQuick
import TalvirUi
Item {
    Item { objectName: "page"; anchors.fill: parent }
    TalvirToastHost { closeText: "Close the message" }
})";

}  // namespace

// Each row sets something other than the title, or nothing, to show that neither a subtitle nor a
// trailing item brings up a heading without a title.
void TestKitComponents::cardWithoutTitleHasNoHeading_data() {
    QTest::addColumn<QString>("properties");
    QTest::newRow("nothing") << QString();
    QTest::newRow("subtitle") << QStringLiteral("subtitle: \"Installed\"");
    QTest::newRow("trailing") << QStringLiteral(
        "trailing: Rectangle { objectName: \"menu\"; "
        "implicitWidth: 40; implicitHeight: 40 }");
    QTest::newRow("subtitle and trailing") << QStringLiteral(
        "subtitle: \"Installed\"; trailing: Rectangle { objectName: \"menu\"; "
        "implicitWidth: 40; implicitHeight: 40 }");
}

// Neither heading nor line, and the content starts at the top padding.
void TestKitComponents::cardWithoutTitleHasNoHeading() {
    QFETCH(QString, properties);
    KitView view;
    // The mark stands alone on its line in the object body, so a row may give one property or
    // several separated by semicolons.
    const QString qml = QStringLiteral(R"(
import QtQuick
import TalvirUi
Item {
    TalvirCard {
        objectName: "card"
        width: 400
        %1
        Rectangle { objectName: "child"; implicitHeight: 30 }
    }
})")
                            .arg(properties);
    QVERIFY(view.show(qml.toUtf8()));
    QQuickItem* card = view.find(QStringLiteral("card"));
    QVERIFY(card);
    // These four checks ask for visible items, so a heading part that exists but is hidden passes
    // too.
    QVERIFY(!view.findVisible(QStringLiteral("talvir-card-heading"), card));
    QVERIFY(!view.findVisible(QStringLiteral("talvir-card-divider"), card));
    QVERIFY(!view.findVisible(QStringLiteral("talvir-card-subtitle"), card));
    QVERIFY(!view.findVisible(QStringLiteral("menu"), card));
    QQuickItem* child = view.findVisible(QStringLiteral("child"), card);
    QVERIFY(child);
    // With the heading gone only the card's own padding of 16 is left; any height kept for a
    // heading or a line would push y beyond 16.
    QCOMPARE(child->mapToItem(card, QPointF(0, 0)), QPointF(16, 16));
    // Padding, content and padding make 62. The child sets only implicitHeight, so the card has to
    // derive its height from the content. Writing 16.0 keeps both sides double, for which QCOMPARE
    // compares with a tolerance.
    QCOMPARE(card->height(), 16 + 30 + 16.0);
}

// Two cards of the same width, one with a trailing item and one without, show that the heading
// column gets what the paddings and the trailing item leave: 400 - 16 - 8 = 376 in the first and
// 376 - 40 = 336 in the second.
void TestKitComponents::cardHeadingColumnTakesTheFreeWidth() {
    KitView view;
    QVERIFY(view.show(R"(
import QtQuick
import TalvirUi
Column {
    TalvirCard {
        objectName: "plain"
        width: 400
        title: "Exam server"
        subtitle: "Installed"
        Item { implicitHeight: 10 }
    }
    TalvirCard {
        objectName: "withTrailing"
        width: 400
        title: "Exam server"
        trailing: Rectangle { objectName: "menu"; implicitWidth: 40; implicitHeight: 40 }
        Item { implicitHeight: 10 }
    }
})"));
    QQuickItem* plain = view.find(QStringLiteral("plain"));
    QQuickItem* column = view.findVisible(QStringLiteral("talvir-card-heading-column"), plain);
    QVERIFY(column);
    // Heading padding 16 left and 8 right.
    QCOMPARE(column->width(), 400.0 - 16 - 8);
    QCOMPARE(column->mapToItem(plain, QPointF(0, 0)), QPointF(16, 16));
    QQuickItem* title = view.findVisible(QStringLiteral("talvir-card-title"), plain);
    QQuickItem* subtitle = view.findVisible(QStringLiteral("talvir-card-subtitle"), plain);
    QVERIFY(title && subtitle);
    QCOMPARE(title->width(), column->width());
    // y() is relative to the subtitle's parent, so this holds while the title stands at the top of
    // that same parent, with a gap of 2 between them.
    QCOMPARE(subtitle->y(), title->height() + 2);
    QCOMPARE(title->property("font").value<QFont>().pixelSize(), 14);
    QCOMPARE(colorOf(subtitle), QStringLiteral("#FF64748B"));
    QQuickItem* divider = view.findVisible(QStringLiteral("talvir-card-divider"), plain);
    QVERIFY(divider);
    QCOMPARE(divider->height(), 1.0);
    QCOMPARE(divider->width(), 400.0);
    // The line is placed from the column's real height, with 16 above the column and 16 below it,
    // so a heading made taller by its subtitle moves the line down as well.
    QCOMPARE(divider->y(), 16 + column->height() + 16);

    QQuickItem* withTrailing = view.find(QStringLiteral("withTrailing"));
    QQuickItem* menu = view.findVisible(QStringLiteral("menu"), withTrailing);
    QVERIFY(menu);
    // The item's right edge, mapped from its point (width, 0), ends 8 short of the card's edge, at
    // 392.
    QCOMPARE(menu->mapToItem(withTrailing, QPointF(menu->width(), 0)).x(), 400.0 - 8);
    QCOMPARE(view.find(QStringLiteral("talvir-card-heading-column"), withTrailing)->width(),
             400.0 - 16 - 8 - 40);
}

// The expected rectangle is in the card's coordinates. With 16 all round, a card 400 wide leaves
// 400 - 2 * 16 = 368 for the child; without side padding the child spans the full 400 and starts 4
// down.
void TestKitComponents::cardContentSitsInsideItsPadding_data() {
    QTest::addColumn<QString>("padding");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("16 all round") << QStringLiteral("padding: 16") << QRectF(16, 16, 368, 30);
    QTest::newRow("0 sides, 4 top and bottom")
        << QStringLiteral("leftPadding: 0; rightPadding: 0; topPadding: 4; bottomPadding: 4")
        << QRectF(0, 4, 400, 30);
}

// The content is stretched to the card's width inside the padding; the frame is the card style.
void TestKitComponents::cardContentSitsInsideItsPadding() {
    QFETCH(QString, padding);
    QFETCH(QRectF, expected);
    KitView view;
    const QString qml = QStringLiteral(R"(
import QtQuick
import TalvirUi
Item {
    TalvirCard {
        objectName: "card"
        width: 400
        %1
        Rectangle { objectName: "child"; implicitHeight: 30 }
    }
})")
                            .arg(padding);
    QVERIFY(view.show(qml.toUtf8()));
    QQuickItem* card = view.find(QStringLiteral("card"));
    QQuickItem* child = view.find(QStringLiteral("child"));
    // The child declares only implicitHeight, and a plain Rectangle has an implicitWidth of 0, so
    // the width compared here has to come from the card.
    QCOMPARE(child->mapRectToItem(card, QRectF(0, 0, child->width(), child->height())), expected);
    // Top and bottom padding are equal in both rows, which lets 2 * y stand for their sum: 30 + 2
    // * 16 = 62 and 30 + 2 * 4 = 38. A row with unequal paddings would need an expected height of
    // its own.
    QCOMPARE(card->height(), expected.height() + 2 * expected.y());
}

// A list must hold at least one value, since the test calls first() on it. The last row is the
// only one that shows the slot a second time, after hiding it.
void TestKitComponents::shownOnceBuildsOnFirstShowAndKeeps_data() {
    // What `shown` is at creation and then becomes, in turn.
    QTest::addColumn<QList<bool>>("shown");
    QTest::newRow("never shown") << QList<bool>{false};
    QTest::newRow("shown from the start") << QList<bool>{true};
    QTest::newRow("shown later") << QList<bool>{false, true};
    QTest::newRow("shown, then hidden") << QList<bool>{true, false};
    QTest::newRow("hidden and shown again") << QList<bool>{false, true, false, true};
}

// Nothing is built until the slot is first shown; from then on the same control stays, hidden
// while the slot is, with what it holds (here a text typed into it).
void TestKitComponents::shownOnceBuildsOnFirstShowAndKeeps() {
    QFETCH(QList<bool>, shown);
    KitView view;
    const QString qml = QStringLiteral(R"(
import QtQuick
import TalvirUi
Item {
    TalvirShownOnce {
        objectName: "slot"
        shown: %1
        sourceComponent: TextInput { objectName: "built" }
    }
})")
                            .arg(shown.first() ? "true" : "false");
    QVERIFY(view.show(qml.toUtf8()));
    QQuickItem* slot = view.find(QStringLiteral("slot"));
    QVERIFY(slot);
    // QPointer turns null when the item is destroyed, so the pointer kept between the steps cannot
    // dangle.
    QPointer<QQuickItem> first;
    // Step 0 sets the value the slot was created with, so it changes nothing and checks the state
    // right after creation.
    for (qsizetype step = 0; step < shown.size(); ++step) {
        slot->setProperty("shown", shown[step]);
        // True from the first shown step on, also while the slot is hidden again: {false, true,
        // false, true} gives false, true, true, true.
        const bool everShown =
            std::any_of(shown.begin(), shown.begin() + step + 1, [](bool s) { return s; });
        // This has to be find() and not findVisible(), because the control is expected to exist
        // while the slot is hidden.
        QQuickItem* built = view.find(QStringLiteral("built"));
        QCOMPARE(built != nullptr, everShown);
        QCOMPARE(slot->isVisible(), shown[step]);
        if (!built)
            continue;
        // The text is set only when the control is first met; the later steps then expect the same
        // object still holding it.
        if (!first) {
            first = built;
            built->setProperty("text", QStringLiteral("typed"));
        }
        QCOMPARE(built, first.data());
        QCOMPARE(built->property("text").toString(), QStringLiteral("typed"));
    }
}

// tone is the number pasted into the QML. The primary row uses one colour at three alphas, FF for
// icon and text, 14 for the fill and 40 for the border, where the other rows use opaque colours.
// Neutral, primary and info share an icon, so only their colours tell them apart.
void TestKitComponents::alertColoursAndIcon_data() {
    QTest::addColumn<int>("tone");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("border");
    QTest::newRow("neutral") << 0 << "info_outline"
                             << "#FF334155"
                             << "#FFF1F5F9"
                             << "#FFE2E8F0";
    QTest::newRow("primary") << 1 << "info_outline"
                             << "#FF6D28D9"
                             << "#146D28D9"
                             << "#406D28D9";
    QTest::newRow("success") << 2 << "check_circle_outline"
                             << "#FF047857"
                             << "#FFECFDF5"
                             << "#FFA7F3D0";
    QTest::newRow("warning") << 3 << "warning_amber"
                             << "#FFB45309"
                             << "#FFFFFBEB"
                             << "#FFFDE68A";
    QTest::newRow("danger") << 4 << "error_outline"
                            << "#FFB91C1C"
                            << "#FFFEF2F2"
                            << "#FFFECACA";
    QTest::newRow("info") << 5 << "info_outline"
                          << "#FF0369A1"
                          << "#FFF0F9FF"
                          << "#FFBAE6FD";
}

void TestKitComponents::alertColoursAndIcon() {
    QFETCH(int, tone);
    QFETCH(QString, icon);
    QFETCH(QString, foreground);
    QFETCH(QString, background);
    QFETCH(QString, border);
    KitView view;
    const QString qml = QStringLiteral(R"(
import QtQuick
import TalvirUi
Item {
    TalvirAlert { objectName: "alert"; width: 400; tone: %1; message: "Chưa đọc được trạng thái máy chủ" }
})")
                            .arg(tone);
    // QML source is read as UTF-8, and the message has Vietnamese letters that a Latin-1
    // conversion would lose.
    QVERIFY(view.show(qml.toUtf8()));
    QQuickItem* alert = view.find(QStringLiteral("alert"));
    QVERIFY(alert);
    QCOMPARE(colorOf(alert), background);
    // border is a grouped property, so property("border") would give the group object and not a
    // colour; QQmlProperty resolves the dotted path to the value inside it.
    QCOMPARE(argbHex(QQmlProperty::read(alert, "border.color").value<QColor>()), border);
    QCOMPARE(QQmlProperty::read(alert, "border.width").toDouble(), 1.0);
    QCOMPARE(alert->property("radius").toDouble(), 8.0);
    QQuickItem* iconItem = view.findVisible(QStringLiteral("talvir-alert-icon"), alert);
    QQuickItem* message = view.findVisible(QStringLiteral("talvir-alert-message"), alert);
    QVERIFY(iconItem && message);
    QCOMPARE(iconItem->property("name").toString(), icon);
    QCOMPARE(iconItem->property("size").toDouble(), 20.0);
    QCOMPARE(colorOf(iconItem), foreground);
    QCOMPARE(colorOf(message), foreground);
    QCOMPARE(message->property("font").value<QFont>().pixelSize(), 14);
    // Padding 16, the icon, a gap of 12, the message in the rest of the width.
    QCOMPARE(iconItem->mapToItem(alert, QPointF(0, 0)), QPointF(16, 16));
    QCOMPARE(message->mapToItem(alert, QPointF(0, 0)), QPointF(16 + 20 + 12, 16));
    // The message starts at 48 and gets 336 of the 400, which leaves the right padding of 16 free.
    QCOMPARE(message->width(), 400.0 - 16 - 20 - 12 - 16);
}

// Sets up one toast test from scratch: a new view takes the place of the previous test's, and its
// host is given a new manual clock. This has to happen before the first toast is shown, so that
// the toast's time is counted by advance() and not by real time.
void TestKitComponents::showToastWindow(int width) {
    view_ = std::make_unique<KitView>();
    QVERIFY(view_->show(kToastPage, QSize(width, 600)));
    clock_ = std::make_shared<ManualToastClock::Handle>();
    QVERIFY(host());
    // The clock itself is handed over to the host, so the test keeps the shared handle in clock_
    // to move the time with advance() and to ask with pending() whether a timeout is waiting.
    host()->setClock(std::make_unique<ManualToastClock>(clock_));
}

// Looked up again at each call, so it follows view_ when that is replaced. The cast gives null for
// an object of another type, which showToastWindow() checks before it uses the host.
TalvirToastHostBase* TestKitComponents::host() {
    return qobject_cast<TalvirToastHostBase*>(view_->find(QStringLiteral("talvir-toast-host")));
}

// Gives the toast only if exactly one is visible. None and two both give null, so a QVERIFY on the
// result also proves that toasts do not pile up. Toasts that exist but are hidden, such as a
// replaced one not yet deleted, are left out of the count.
QQuickItem* TestKitComponents::currentToast() {
    const QList<QQuickItem*> shown = [this] {
        QList<QQuickItem*> visible;
        for (QQuickItem* toast : view_->findAll(QStringLiteral("talvir-toast"))) {
            if (toast->isVisible())
                visible.append(toast);
        }
        return visible;
    }();
    return shown.size() == 1 ? shown.first() : nullptr;
}

// 640 is the first width that gets the fixed 420. Below it the toast takes the window's width less
// 30: 639 gives 609 and 360 gives 330.
void TestKitComponents::toastWidthFollowsTheWindow_data() {
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<double>("toastWidth");
    QTest::newRow("640 is wide") << 640 << 420.0;
    QTest::newRow("1280") << 1280 << 420.0;
    QTest::newRow("639 is narrow") << 639 << 609.0;
    QTest::newRow("360") << 360 << 330.0;
}

// Read from the real items: centred, floating above the bottom edge.
void TestKitComponents::toastWidthFollowsTheWindow() {
    QFETCH(int, windowWidth);
    QFETCH(double, toastWidth);
    showToastWindow(windowWidth);
    showTalvirToast(view_->find(QStringLiteral("page")), QStringLiteral("Copied"));
    QQuickItem* toast = currentToast();
    QVERIFY(toast);
    // Mapped to the scene, so the box is in window coordinates however deep the toast is nested.
    const QRectF box = toast->mapRectToScene(QRectF(0, 0, toast->width(), toast->height()));
    QCOMPARE(box.width(), toastWidth);
    // Equal space on both sides: (640 - 420) / 2 = 110 in the wide window and (639 - 609) / 2 = 15
    // in the narrow one.
    QCOMPARE(box.left(), (windowWidth - toastWidth) / 2);
    // In a window 600 high the lower edge may lie from 568 up to just under 600; the exact gap is
    // left open on purpose of these two bounds.
    QVERIFY(box.bottom() < 600);
    QVERIFY(box.bottom() >= 600 - 32);
    QCOMPARE(colorOf(toast), QStringLiteral("#FF0F172A"));
    QCOMPARE(toast->property("radius").toDouble(), 8.0);
    QCOMPARE(toast->clip(), true);
}

// The icon colours equal the border colours in alertColoursAndIcon_data() for the same tone,
// except neutral, which is white here. Tone 2 has no row of its own, because the default row
// expects the success look.
void TestKitComponents::toastIconPerTone_data() {
    QTest::addColumn<int>("tone");  // -1: the default
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("iconColor");
    QTest::newRow("default is success") << -1 << "check_circle_outline"
                                        << "#FFA7F3D0";
    QTest::newRow("neutral is white") << 0 << "info_outline"
                                      << "#FFFFFFFF";
    QTest::newRow("primary") << 1 << "info_outline"
                             << "#406D28D9";
    QTest::newRow("warning") << 3 << "warning_amber"
                             << "#FFFDE68A";
    QTest::newRow("danger") << 4 << "error_outline"
                            << "#FFFECACA";
    QTest::newRow("info") << 5 << "info_outline"
                          << "#FFBAE6FD";
}

void TestKitComponents::toastIconPerTone() {
    QFETCH(int, tone);
    QFETCH(QString, icon);
    QFETCH(QString, iconColor);
    showToastWindow();
    QObject* page = view_->find(QStringLiteral("page"));
    // A negative tone leaves the argument out, so the default of showTalvirToast() is what gets
    // tested and not a value passed in by the test.
    if (tone < 0) {
        showTalvirToast(page, QStringLiteral("Copied"));
    } else {
        showTalvirToast(page, QStringLiteral("Copied"), static_cast<TalvirTone>(tone));
    }
    QQuickItem* toast = currentToast();
    QVERIFY(toast);
    QQuickItem* iconItem = view_->find(QStringLiteral("talvir-toast-icon"), toast);
    QQuickItem* message = view_->find(QStringLiteral("talvir-toast-message"), toast);
    QVERIFY(iconItem && message);
    QCOMPARE(iconItem->property("name").toString(), icon);
    QCOMPARE(iconItem->property("size").toDouble(), 20.0);
    QCOMPARE(colorOf(iconItem), iconColor);
    QCOMPARE(message->property("text").toString(), QStringLiteral("Copied"));
    QCOMPARE(colorOf(message), QStringLiteral("#FFFFFFFF"));
    QCOMPARE(message->property("font").value<QFont>().pixelSize(), 14);
    // From the icon's right edge to the message's left edge. Both x values are relative to the
    // parent, so this needs the two items to share one.
    QCOMPARE(message->x() - (iconItem->x() + iconItem->width()), 12.0);
}

// The first toast is 3000 ms old when the second replaces it. Another 1000 ms brings the clock to
// 4000, when the first would have closed; the second is then only 1000 ms old and must stay. A
// timeout carried over from the first toast would close it here.
void TestKitComponents::secondToastReplacesTheFirstAtOnce() {
    showToastWindow();
    QObject* page = view_->find(QStringLiteral("page"));
    showTalvirToast(page, QStringLiteral("First"));
    QPointer<QQuickItem> first = currentToast();
    QVERIFY(first);
    clock_->advance(3000ms);
    showTalvirToast(page, QStringLiteral("Second"), TalvirTone::Danger);
    // At once: the first is off screen in the same turn of the event loop, with no animation.
    QQuickItem* second = currentToast();
    QVERIFY(second);
    QVERIFY(second != first);
    // The first half covers a toast already deleted, the second one that is hidden and still
    // waiting for deletion.
    QVERIFY(!first || !first->isVisible());
    QCOMPARE(
        view_->find(QStringLiteral("talvir-toast-message"), second)->property("text").toString(),
        QStringLiteral("Second"));
    // Deletion comes later than hiding, so the event loop has to run; QTRY_VERIFY keeps it running
    // and asks again until the QPointer is null.
    QTRY_VERIFY(!first);
    // The second has its own 4 seconds, counted from its call.
    clock_->advance(1000ms);
    QVERIFY(!second->property("closing").toBool());
    QCOMPARE(currentToast(), second);
}

// Closing has two stages: the closing property turns true as soon as the clock reaches the limit,
// and the item is destroyed some time later. Advancing by 3999 ms and then by 1 ms pins the limit
// to the millisecond.
void TestKitComponents::toastClosesAfterFourSecondsOnTheClock() {
    showToastWindow();
    showTalvirToast(view_->find(QStringLiteral("page")), QStringLiteral("Copied"));
    QPointer<QQuickItem> toast = currentToast();
    QVERIFY(toast);
    clock_->advance(3999ms);
    QVERIFY(!toast->property("closing").toBool());
    clock_->advance(1ms);
    QVERIFY(toast->property("closing").toBool());
    // Its closing animation runs, then it is gone for good.
    QTRY_VERIFY(!toast);
    QVERIFY(!currentToast());
    // No timeout may be left waiting on the clock once the toast has gone.
    QVERIFY(!clock_->pending());
}

void TestKitComponents::closeButtonClosesTheToast() {
    showToastWindow();
    showTalvirToast(view_->find(QStringLiteral("page")), QStringLiteral("Copied"));
    QPointer<QQuickItem> toast = currentToast();
    QVERIFY(toast);
    QQuickItem* close = view_->find(QStringLiteral("talvir-toast-close"), toast);
    QVERIFY(close);
    // The text comes from closeText on the host in kToastPage, as the call that shows the toast
    // does not pass one.
    QCOMPARE(close->property("text").toString(), QStringLiteral("Close the message"));
    QCOMPARE(close->property("iconName").toString(), QStringLiteral("close"));
    // At the right end of the toast.
    QVERIFY(close->mapToItem(toast, QPointF(close->width(), 0)).x() >= toast->width() - 16);
    // The clock has not moved, so closing can only come from the click. pending() must be false
    // right after it, which shows that the four-second timeout is dropped together with the toast.
    view_->click(close);
    QVERIFY(toast->property("closing").toBool());
    QVERIFY(!clock_->pending());
    QTRY_VERIFY(!toast);
}

// The test compares these strings in an if chain; a value that is neither "escape" nor "button"
// takes the last branch, where the program closes the toast.
void TestKitComponents::lastingToastStaysUntilClosed_data() {
    QTest::addColumn<QString>("closedBy");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("its close button") << "button";
    QTest::newRow("the program") << "program";
}

// A toast shown until closed outlasts any time on the clock and goes only when closed; a short
// toast keeps its four seconds also when the program closes lasting ones, and Escape leaves it.
void TestKitComponents::lastingToastStaysUntilClosed() {
    QFETCH(QString, closedBy);
    showToastWindow();
    // Escape goes to the window that has the keyboard, as the program's window has.
    view_->window().requestActivate();
    // Activation is asynchronous in the window system, so keys are sent only once the window
    // reports that it is active.
    QVERIFY(QTest::qWaitForWindowActive(&view_->window()));
    QQuickItem* page = view_->find(QStringLiteral("page"));
    showTalvirToast(page, QStringLiteral("Short"));
    QTest::keyClick(&view_->window(), Qt::Key_Escape);
    closeLastingTalvirToast(page);
    QPointer<QQuickItem> shortOne = currentToast();
    QVERIFY(shortOne && !shortOne->property("closing").toBool());

    showTalvirToast(page, QStringLiteral("Failed"), TalvirTone::Danger,
                    TalvirToastLength::UntilClosed);
    QPointer<QQuickItem> toast = currentToast();
    QVERIFY(toast);
    QVERIFY(host()->lasting());
    // A lasting toast puts no timeout on the clock at all, which is why the ten minutes that
    // follow, 600000 ms, cannot end it.
    QVERIFY(!clock_->pending());
    clock_->advance(600000ms);
    QVERIFY(!toast->property("closing").toBool());

    if (closedBy == "escape")
        QTest::keyClick(&view_->window(), Qt::Key_Escape);
    else if (closedBy == "button")
        view_->click(view_->find(QStringLiteral("talvir-toast-close"), toast));
    else
        closeLastingTalvirToast(page);
    // For all three ways of closing, closing and lasting() have changed by the time the call
    // returns; only the removal of the item is waited for.
    QVERIFY(toast->property("closing").toBool());
    QVERIFY(!host()->lasting());
    QTRY_VERIFY(!toast);

    // A short toast after a lasting one is short again.
    showTalvirToast(page, QStringLiteral("Failed"), TalvirTone::Danger,
                    TalvirToastLength::UntilClosed);
    // This replaces a lasting toast that is still up, so the mode and the timeout must both be set
    // anew by the call: lasting() goes back to false and a timeout is pending again.
    showTalvirToast(page, QStringLiteral("Copied"));
    QVERIFY(!host()->lasting());
    QVERIFY(clock_->pending());
}

// A non-visual object of the view is a context too; a second window has its own host.
void TestKitComponents::toastFromCppFindsTheHostOfTheContext() {
    showToastWindow();
    KitView other;
    QVERIFY(other.show(kToastPage));
    QQuickItem* page = view_->find(QStringLiteral("page"));
    // The page as parent is this object's only link to the window, and it also deletes the object
    // together with the page.
    auto* context = new QObject(page);
    showTalvirToast(context, QStringLiteral("From a model"), TalvirTone::Info);
    QVERIFY(currentToast());
    // The other window was made later and holds the same page and host, so its empty list shows
    // that the host is chosen by the context and not by which window came last.
    QVERIFY(other.findAll(QStringLiteral("talvir-toast")).isEmpty());
    // The window itself serves as context too. The new text in currentToast() also shows that this
    // call replaced the first toast, as two visible ones would give null.
    showTalvirToast(&view_->window(), QStringLiteral("From the window"));
    QCOMPARE(view_->find(QStringLiteral("talvir-toast-message"), currentToast())
                 ->property("text")
                 .toString(),
             QStringLiteral("From the window"));
}

// Covers a context whose window has no host and a null context: both must end in a warning,
// without a toast. It works on a local view because showToastWindow() would load a page with a
// host.
void TestKitComponents::toastWithoutHostDoesNothing() {
    KitView view;
    QVERIFY(view.show("import QtQuick\nItem { objectName: \"page\" }"));
    // ignoreMessage() takes up one message, so it is set again before the second call. A message
    // that does not come fails the test, which makes the warning a required part of the behaviour.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no TalvirToastHost"));
    showTalvirToast(view.root(), QStringLiteral("Nobody listens"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no TalvirToastHost"));
    showTalvirToast(nullptr, QStringLiteral("Nobody listens"));
    QVERIFY(view.findAll(QStringLiteral("talvir-toast")).isEmpty());
}

QTEST_MAIN(TestKitComponents)
