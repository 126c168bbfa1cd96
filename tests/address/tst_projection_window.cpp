// The projection on a display of its own: the menu of displays, the window there while the panel
// stays as it was, the ways it closes, and displays that come and go (plugged into the offscreen
// platform by the test).
#include "tst_projection_window.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "app/address/projection_control.h"
#include "app/host_page/host_page_model.h"
#include "app/l10n/locale_controller.h"
#include "app/platform/navigator.h"
#include "components/toast_host.h"
#include "support/extra_display.h"

using testing_support::ExtraDisplay;
using testing_support::findAllShown;
using testing_support::findShown;

namespace {

const QString first = QStringLiteral("http://192.168.1.20:8080/");
// The offscreen platform's own screen is 800 x 600 at the origin; the projector stands right of
// it.
const QRect projectorPixels(800, 0, 1920, 1080);

// Takes the window as an argument because here the key may be meant for the projection's window
// and not the panel. The events go to it directly, so it need not be the active one.
void pressKey(QWindow* window, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &release);
}

}  // namespace

// Each data row starts with a panel that projects nothing; displays are plugged in by the tests
// themselves.
void TestProjectionWindow::init() {
    demo_ = std::make_unique<address_testing::AddressDemoFixture>();
}

void TestProjectionWindow::cleanup() {
    // The fixture goes first, since destroying it may be what schedules the deletion handled
    // below.
    demo_.reset();
    // The projection's window is deleted from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Searches the panel only. What stands in the projection's own window is looked up with findShown
// on that window's content.
QQuickItem* TestProjectionWindow::item(const char* objectName) {
    return demo_->view().visibleItem(QString::fromLatin1(objectName));
}

// Finds the projection by what a window shows, not by a stored pointer, and gives null when there
// is none. The panel is left out because it can hold a projection page itself, when "This screen"
// is chosen.
QQuickWindow* TestProjectionWindow::projectionWindow() const {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick && quick != &demo_->window() && quick->isVisible() &&
            findShown(quick->contentItem(), QStringLiteral("projection-page")))
            return quick;
    }
    return nullptr;
}

// Collects the menu's rows from the top until a number is missing: with rows 0 and 1 shown it
// stops at 2 and returns two labels. A closed menu gives an empty list.
QStringList TestProjectionWindow::labels() {
    QStringList labels;
    for (int row = 0;; ++row) {
        QQuickItem* shown = item(qPrintable(QStringLiteral("projection-display-%1").arg(row)));
        if (!shown)
            return labels;
        labels << shown->property("text").toString();
    }
}

// Opens the panel and clicks the project button, then waits for the first row. A second display
// must be plugged in beforehand, since with one display the click projects at once and no row
// appears. False means that a step failed or the wait ran out.
bool TestProjectionWindow::openMenu() {
    if (!demo_->show({first}) || !demo_->view().click(QStringLiteral("address-project")))
        return false;
    return QTest::qWaitFor([this] { return item("projection-display-0") != nullptr; });
}

void TestProjectionWindow::oneDisplayProjectsWithoutAMenu() {
    QVERIFY(demo_->show({first}));
    QVERIFY(demo_->view().click(QStringLiteral("address-project")));
    // With nothing to choose between, the click must not bring up a menu on its way to the page.
    QVERIFY(!item("projection-display-0"));
    // Today's projection: the page over the panel, which goes full screen.
    QTRY_VERIFY(item("projection-page"));
    QCOMPARE(demo_->windowControl().fullScreenRequests, QList<bool>{true});
    // The page lies over the panel itself, so no second window may exist.
    QVERIFY(!projectionWindow());
}

void TestProjectionWindow::menuOffersTheOtherDisplayFirst() {
    ExtraDisplay projector(QStringLiteral("Projector"), projectorPixels);
    QVERIFY(openMenu());
    // The other display comes first, as the likelier choice, with its name and size in pixels; the
    // panel's own screen closes the list.
    QCOMPARE(labels(), (QStringList{"Projector — 1920 × 1080", "This screen"}));
    QVERIFY(!item("projection-display-2"));
    // Opening the menu is not yet a choice, so nothing has been asked of the window.
    QVERIFY(demo_->windowControl().fullScreenRequests.isEmpty());
}

// The page gets a frameless window that fills the projector, while the panel must not change apart
// from the line that says where the projection is.
void TestProjectionWindow::projectionInAWindowOfItsOwnLeavesThePanel() {
    ExtraDisplay projector(QStringLiteral("Projector"), projectorPixels);
    QVERIFY(openMenu());
    // Taken before the choice, so that a move or resize of the panel would show in the comparison
    // further down.
    const QRect panelBefore = demo_->window().geometry();
    QVERIFY(demo_->view().click(QStringLiteral("projection-display-0")));
    QTRY_VERIFY(projectionWindow());
    QQuickWindow* window = projectionWindow();
    QCOMPARE(window->screen(), projector.screen());
    QCOMPARE(window->geometry(), projectorPixels);
    QVERIFY(window->flags().testFlag(Qt::FramelessWindowHint));
    QQuickItem* page = findShown(window->contentItem(), QStringLiteral("projection-page"));
    // The window has its geometry first and the page follows it, hence the wait.
    QTRY_COMPARE(page->size(), QSizeF(1920, 1080));
    QCOMPARE(findShown(page, QStringLiteral("projection-address"))->property("text").toString(),
             QStringLiteral("192.168.1.20:8080"));

    // The panel stays as it was: its size, no full screen, no page over it, and says where the
    // projection is with the way to stop it.
    QCOMPARE(demo_->window().geometry(), panelBefore);
    QVERIFY(demo_->windowControl().fullScreenRequests.isEmpty());
    // The item search covers the panel only, so the page found above in the other window does not
    // disturb this check.
    QVERIFY(!item("projection-page"));
    QVERIFY(item("address-project"));
    QTRY_VERIFY(item("projection-stop"));
    QCOMPARE(demo_->view().textOf(QStringLiteral("projecting-text")),
             QStringLiteral("The address and QR code are shown on Projector — 1920 × 1080."));
}

// Goes through the menu without a mouse: Space opens it, Escape backs out, and an arrow key with
// Enter chooses.
void TestProjectionWindow::keyboardOpensTheMenuChoosesAndEscapeCloses() {
    ExtraDisplay projector(QStringLiteral("Projector"), projectorPixels);
    QVERIFY(demo_->show({first}));
    QQuickItem* button = item("address-project");
    // The focus reason is that of the Tab key, so the button is in the state a keyboard user would
    // find it in.
    button->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&demo_->window(), Qt::Key_Space);
    QTRY_VERIFY(item("projection-display-0"));
    // Escape closes the menu and gives the keyboard back, as every menu of the panel.
    QTest::keyClick(&demo_->window(), Qt::Key_Escape);
    QTRY_VERIFY(!item("projection-display-0"));
    QTRY_VERIFY(button->hasActiveFocus());
    QVERIFY(!projectionWindow());
    // Opened again, the arrow keys move through the rows and Enter chooses one.
    QTest::keyClick(&demo_->window(), Qt::Key_Space);
    QTRY_VERIFY(item("projection-display-0"));
    // One step down has to land on the first row, because the window is expected on the projector
    // and not on this screen.
    QTest::keyClick(&demo_->window(), Qt::Key_Down);
    QTest::keyClick(&demo_->window(), Qt::Key_Return);
    QTRY_VERIFY(projectionWindow());
    QCOMPARE(projectionWindow()->screen(), projector.screen());
}

void TestProjectionWindow::closingGivesTheKeyboardBackToTheButton_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("its close button") << "close";
    QTest::newRow("Escape on it") << "escape";
    QTest::newRow("Stop projecting on the panel") << "stop";
}

// Whichever side ends the projection, the result must be the same: the window deleted, closed
// emitted once, the stop button gone and the focus back on the project button.
void TestProjectionWindow::closingGivesTheKeyboardBackToTheButton() {
    QFETCH(QString, how);
    ExtraDisplay projector(QStringLiteral("Projector"), projectorPixels);
    QVERIFY(openMenu());
    QVERIFY(demo_->view().click(QStringLiteral("projection-display-0")));
    QTRY_VERIFY(projectionWindow());
    QQuickWindow* window = projectionWindow();
    // A QPointer turns null when the window is deleted, so the wait below tests for real deletion,
    // where a raw pointer would dangle.
    QPointer<QQuickWindow> watched(window);
    // The close button is clicked at its centre, so the layout has to be settled before its place
    // is taken.
    QVERIFY(testing_support::waitForPolish(window));
    // The spy is attached before the closing, or the signal could be missed.
    QSignalSpy closed(demo_->view().root()->findChild<proctyl::ProjectionControl*>(),
                      &proctyl::ProjectionControl::closed);
    if (how == u"close")
        testing_support::clickCentre(
            findShown(window->contentItem(), QStringLiteral("projection-close")));
    else if (how == u"escape")
        pressKey(window, Qt::Key_Escape);
    else
        QVERIFY(demo_->view().click(QStringLiteral("projection-stop")));
    QTRY_VERIFY(watched.isNull());
    // Exactly one: a close that is followed by the window's own destruction must not be announced
    // twice.
    QCOMPARE(closed.size(), 1);
    QTRY_VERIFY(!item("projection-stop"));
    QTRY_VERIFY(item("address-project")->hasActiveFocus());
}

void TestProjectionWindow::unpluggedDisplayClosesItWithAToast_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("toast");
    QTest::newRow("English") << "en"
                             << "The projector was disconnected. The projection is closed.";
    QTest::newRow("Vietnamese") << "vi"
                                << "Máy chiếu đã ngắt. Đã đóng trang chiếu.";
}

// Pulling the projector's plug must close the window and tell the user once, in the language in
// use.
void TestProjectionWindow::unpluggedDisplayClosesItWithAToast() {
    QFETCH(QString, language);
    QFETCH(QString, toast);
    ExtraDisplay projector(QStringLiteral("Projector"), projectorPixels);
    QVERIFY(openMenu());
    // Set after the fixture and the menu exist, so the toast must use the language current when it
    // is shown.
    demo_->view().container().notifier(proctyl::hostLocaleProvider)->set(language);
    QVERIFY(demo_->view().click(QStringLiteral("projection-display-0")));
    QTRY_VERIFY(projectionWindow());
    QPointer<QQuickWindow> watched(projectionWindow());
    // Attached before the display goes, as the toast may be raised during the unplugging itself.
    QSignalSpy toasts(demo_->toastHost(), &talvir::ui::TalvirToastHostBase::toastShown);

    projector.unplug();
    QTRY_VERIFY(watched.isNull());
    QCOMPARE(toasts.size(), 1);
    // The first argument of the signal is the text of the toast.
    QCOMPARE(toasts.at(0).at(0).toString(), toast);
    QTRY_VERIFY(!item("projection-stop"));
    QTRY_VERIFY(item("address-project")->hasActiveFocus());
    // One display again: the button projects without a menu.
    QVERIFY(demo_->view().root()->findChild<proctyl::ProjectionControl*>()->choices()->empty());
}

void TestProjectionWindow::displayPluggedInWhileTheMenuIsOpenAppearsInIt() {
    ExtraDisplay projector(QStringLiteral("Projector"), projectorPixels);
    QVERIFY(openMenu());
    // Held through a QPointer, so a row that was deleted and built anew compares as null against
    // the new one instead of matching by chance.
    QPointer<QQuickItem> firstRow = item("projection-display-0");
    QVERIFY(firstRow);
    // Placed where the projector ends: 800 + 1920 = 2720.
    ExtraDisplay wall(QStringLiteral("Wall"), QRect(2720, 0, 1280, 720));
    QTRY_VERIFY(item("projection-display-2"));
    // The new display joins behind the projector and before "This screen", which moves from row 1
    // to row 2.
    QCOMPARE(labels(),
             (QStringList{"Projector — 1920 × 1080", "Wall — 1280 × 720", "This screen"}));
    // The rows there before stay: one with the keyboard would keep it.
    QCOMPARE(item("projection-display-0"), firstRow.data());
}

// At a scale of 2 the window measures 1920 x 1080 logical units over 3840 x 2160 pixels. The menu
// names the real pixels, and the code has to fit whole modules to those as well.
void TestProjectionWindow::projectorAt200PercentGetsWholePixelsPerModule() {
    ExtraDisplay projector(QStringLiteral("Projector"), QRect(800, 0, 3840, 2160), 2);
    QCOMPARE(projector.screen()->devicePixelRatio(), 2.0);
    QVERIFY(openMenu());
    QCOMPARE(labels(), (QStringList{"Projector — 3840 × 2160", "This screen"}));
    QVERIFY(demo_->view().click(QStringLiteral("projection-display-0")));
    QTRY_VERIFY(projectionWindow());
    QQuickWindow* window = projectionWindow();
    QCOMPARE(window->size(), QSize(1920, 1080));
    QCOMPARE(window->devicePixelRatio(), 2.0);
    QVERIFY(testing_support::waitForPolish(window));
    QQuickItem* code = findShown(window->contentItem(), QStringLiteral("qr-code"));
    // From logical units to device pixels. A square of 779.52 units is 1559.04 pixels; 33 modules
    // of 47 pixels make 1551, or 775.5 units, so the logical width alone need not be whole.
    const qreal pixels = code->width() * 2;
    QCOMPARE(std::fmod(pixels, code->property("modulesAcross").toReal()), 0.0);
    QVERIFY(pixels >= 1500);  // the whole square's height, to whole modules
}

void TestProjectionWindow::thisScreenStillCoversThePanel() {
    ExtraDisplay projector(QStringLiteral("Projector"), projectorPixels);
    QVERIFY(openMenu());
    // With one other display the panel's own screen is row 1.
    QVERIFY(demo_->view().click(QStringLiteral("projection-display-1")));
    QTRY_VERIFY(item("projection-page"));
    QCOMPARE(demo_->windowControl().fullScreenRequests, QList<bool>{true});
    QVERIFY(!projectionWindow());
    // Takes the page away from outside, without its close button or Escape; leaving full screen
    // and returning the focus must follow all the same.
    proctyl::removePage(item("projection-page"));
    QTRY_COMPARE(demo_->windowControl().fullScreenRequests, (QList<bool>{true, false}));
    QTRY_VERIFY(item("address-project")->hasActiveFocus());
}

QTEST_MAIN(TestProjectionWindow)
