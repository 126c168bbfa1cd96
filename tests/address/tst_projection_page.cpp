/*
 * Drives the projection page inside the demo window and checks what a viewer would see: texts,
 * positions, the QR code, the banner, and how the page ends. Each data row gets a fixture of its
 * own, from which a test opens the page with openProjection, by clicking the button, or by running
 * the coroutine through runProjection. Items are then found by object name and compared in scene
 * coordinates. The fixture's window control records the full-screen calls, so their order can be
 * checked. Effects that arrive through the event loop are awaited with the QTRY macros.
 */
#include "tst_projection_page.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlProperty>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <exception>

#include "address_view.h"
#include "app/l10n/locale_controller.h"
#include "app/platform/method_calls.h"
#include "app/projection/projection_layout.h"
#include "app/projection/show_projection.h"
#include "qr_decode.h"
#include "support/manual_local_clock.h"

using address_testing::textsOf;
using testing_support::findAllShown;

namespace {

// The two addresses differ in both host and port, so a text or code left over from the other one
// cannot pass a comparison.
const QString first = QStringLiteral("http://192.168.1.20:8080/");
const QString second = QStringLiteral("http://10.0.0.7:9090/");

// Reads the flags in chip order, so that one comparison shows both which chip is chosen and that
// the others are not.
QList<bool> checkedOf(const QList<QQuickItem*>& chips) {
    QList<bool> checked;
    for (QQuickItem* chip : chips) checked << chip->property("checked").toBool();
    return checked;
}

// What a projection started by runProjection came to. The test and the coroutine share it, so it
// stays valid whichever of them ends first; error stays null when the projection ended normally.
struct Outcome {
    bool done = false;
    std::exception_ptr error;
};

// Awaits the projection and turns its end into data the test can poll while the page is still
// open. The test drops the returned task, so outcome is the only way back. The list and the shared
// pointer are taken by value because the coroutine outlives the call's arguments; channels and
// context are plain pointers and must live until it ends.
QCoro::Task<> runProjection(proctyl::MethodChannels* channels, QQuickItem* context,
                            QStringList urls, std::shared_ptr<Outcome> outcome) {
    try {
        co_await proctyl::showProjection(channels, context, std::move(urls));
    } catch (...) {
        // Kept rather than let out: nobody awaits the dropped task, so an exception leaving here
        // would not reach the test.
        outcome->error = std::current_exception();
    }
    // Set last and on both paths, so a test that sees done can read error at once.
    outcome->done = true;
}

}  // namespace

// Qt Test calls this before each data row, not just each function, so recorded requests and window
// sizes do not carry over between rows.
void TestProjectionPage::init() {
    demo_ = std::make_unique<address_testing::AddressDemoFixture>();
}

// Runs after a failed or skipped row too, so the fixture is gone before the next one is built.
void TestProjectionPage::cleanup() {
    demo_.reset();
}

// Finds a shown item by its object name. Tests read a null result as "not on the screen", so an
// item that is merely hidden counts as absent.
QQuickItem* TestProjectionPage::item(const char* objectName) {
    return demo_->view().visibleItem(QString::fromLatin1(objectName));
}

// Sends the press and the release straight to the window, so the handlers have run by the time
// this returns. QTest::keyClick has no way to mark a key as auto-repeated, which the held-down
// Escape needs.
void TestProjectionPage::pressKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QGuiApplication::sendEvent(&demo_->window(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    QGuiApplication::sendEvent(&demo_->window(), &release);
}

void TestProjectionPage::columnHoldsTheTextsAndASelectorOnlyForSeveral_data() {
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<bool>("selector");
    QTest::newRow("one address") << QStringList{first} << false;
    QTest::newRow("two addresses") << QStringList{first, second} << true;
}

// Opens the page with one or two addresses and checks the texts, then that the selector exists
// only when there is something to choose.
void TestProjectionPage::columnHoldsTheTextsAndASelectorOnlyForSeveral() {
    QFETCH(QStringList, urls);
    QFETCH(bool, selector);
    QVERIFY(demo_->openProjection(urls));
    QCOMPARE(demo_->view().textOf("projection-instruction"),
             QStringLiteral("Open a browser, enter the address or scan the QR code"));
    QCOMPARE(demo_->view().textOf("projection-address"), QStringLiteral("192.168.1.20:8080"));
    QCOMPARE(demo_->view().textOf("projection-note"),
             QStringLiteral("The machine must be on the same network as the exam server."));
    // Without a choice the selector is absent altogether, and with it the chips: one address gives
    // 0 chips, not 1.
    QCOMPARE(item("projection-selector") != nullptr, selector);
    QCOMPARE(findAllShown(demo_->view().root(), "projection-chip").size(),
             selector ? urls.size() : 0);

    // Top to bottom, 16, 16 and 24 apart.
    QQuickItem* instruction = item("projection-instruction");
    QQuickItem* large = item("projection-address-box");
    QQuickItem* note = item("projection-note");
    // Each expected position is built from the measured item above it, so the check holds for
    // whatever height the font gives the texts.
    QCOMPARE(large->y(), instruction->y() + instruction->height() + 16);
    QCOMPARE(note->y(), large->y() + large->height() + 16);
    if (selector)
        QCOMPARE(item("projection-selector")->y(), note->y() + note->height() + 24);
    // Centred vertically in the text column.
    QQuickItem* column = item("projection-text-column");
    // The instruction's parent holds the whole stack, so its middle is compared with the column's:
    // a stack 300 high in a column 984 high starts at 342, since 342 + 150 = 492.
    QQuickItem* content = instruction->parentItem();
    QCOMPARE(content->y() + content->height() / 2, column->height() / 2);
}

// Follows one choice through all that depends on it: the checked flags, the large address and the
// code must switch together. Chips show the host alone, while the large address adds the port.
void TestProjectionPage::chipsNameTheHostsAndChoosingOneSwitchesAddressAndCode() {
    QVERIFY(demo_->openProjection({first, second}));
    const auto chips = findAllShown(demo_->view().root(), "projection-chip");
    QCOMPARE(textsOf(chips), (QStringList{"192.168.1.20", "10.0.0.7"}));
    QCOMPARE(checkedOf(chips), (QList<bool>{true, false}));
    // Chips 8 apart.
    QCOMPARE(chips.at(1)->x(), chips.at(0)->x() + chips.at(0)->width() + 8);

    // Asked once and remembered, so that a machine without the reader still runs the checks that
    // need no decoding.
    const bool reader = address_testing::haveQrReader();
    if (reader)
        QCOMPARE(address_testing::decodeQr(testing_support::grabItem(item("projection-qr"))),
                 first.toUtf8());

    // The click goes to the chip's centre as a mouse would, so it also fails if something lies
    // over the chip.
    testing_support::clickCentre(chips.at(1));
    QCOMPARE(demo_->view().textOf("projection-address"), QStringLiteral("10.0.0.7:9090"));
    // The chips are looked up again, so the check does not depend on the same items surviving the
    // click.
    QCOMPARE(checkedOf(findAllShown(demo_->view().root(), "projection-chip")),
             (QList<bool>{false, true}));
    if (reader)
        QCOMPARE(address_testing::decodeQr(testing_support::grabItem(item("projection-qr"))),
                 second.toUtf8());

    // The chosen chip again changes nothing; it stays chosen.
    testing_support::clickCentre(findAllShown(demo_->view().root(), "projection-chip").at(1));
    QCOMPARE(demo_->view().textOf("projection-address"), QStringLiteral("10.0.0.7:9090"));
    QCOMPARE(checkedOf(findAllShown(demo_->view().root(), "projection-chip")),
             (QList<bool>{false, true}));
    // The skip comes last on purpose: by now the texts and the chips are checked, and only the
    // decoding is reported as left out.
    if (!reader)
        QSKIP("zbarimg (zbar-tools) is not installed: the QR code was not read back");
}

// The address names no port, yet the person at the exam machine sees the one that http implies,
// 80.
void TestProjectionPage::addressWithoutPortShowsTheSchemeDefault() {
    QVERIFY(demo_->openProjection({QStringLiteral("http://192.168.1.20/")}));
    QCOMPARE(demo_->view().textOf("projection-address"), QStringLiteral("192.168.1.20:80"));
}

void TestProjectionPage::pageIsWhiteWithMarkCloseButtonAndLayout_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRectF>("qr");
    // Portrait: below the 64 at the top and above the 32 at the bottom there are 820 - 96 = 724
    // pixels, and the square takes half, 362. It is centred across, (760 - 362) / 2 = 199, and
    // ends at 426 + 362 = 788, which is 32 above the window's edge.
    QTest::newRow("window 760 x 820, portrait") << QSize(760, 820) << QRectF(199, 426, 362, 362);
    // Landscape: 1920 less 32 on each side leaves 1856, and the square is 0.42 of that, 779.52. It
    // stands against the right margin at 1108.48 and is centred in the 984 pixels between 64 and
    // 1048, so its top is at 166.24.
    QTest::newRow("full screen 1920 x 1080, landscape")
        << QSize(1920, 1080) << QRectF(32 + 1856 - 779.52, 64 + (984 - 779.52) / 2, 779.52, 779.52);
}

// Checks the whole page at a fixed window size, with every rectangle mapped to the scene so that
// nested items compare directly with window pixels.
void TestProjectionPage::pageIsWhiteWithMarkCloseButtonAndLayout() {
    QFETCH(QSize, window);
    QFETCH(QRectF, qr);
    QVERIFY(demo_->openProjection({first}, window));
    QQuickItem* page = item("projection-page");
    QCOMPARE(page->size(), QSizeF(window));
    QCOMPARE(page->property("color").value<QColor>(), QColor(Qt::white));

    QQuickItem* square = item("projection-qr");
    QCOMPARE(square->mapRectToScene(QRectF(0, 0, square->width(), square->height())), qr);
    // The code itself inside the square, each of its modules (a version 2 code, 25 and 8 of the
    // quiet zone across) as many whole pixels.
    QQuickItem* code = item("qr-code");
    QCOMPARE(code->property("modulesAcross").toInt(), 33);
    // The same layout function the page's geometry is checked by elsewhere gives the expected
    // place; the 1 is for a window whose device pixels equal its logical ones.
    QCOMPARE(code->mapRectToScene(QRectF(0, 0, code->width(), code->height())),
             proctyl::wholeModuleSquare(qr, 1, 33));
    // No remainder means that no module is wider than its neighbour: 759 is 33 times 23, while the
    // full 779.52 would give 23.6 pixels a module.
    QCOMPARE(std::fmod(code->width(), 33.0), 0.0);

    QQuickItem* mark = item("projection-brand");
    QCOMPARE(mark->position(), QPointF(24, 16));
    QCOMPARE(item("brand-logo")->width(), 32.0);
    // The page shows the mark with its logo but without the tagline.
    QVERIFY(!item("brand-tagline"));

    QQuickItem* close = item("projection-close");
    QCOMPARE(close->y(), 8.0);
    // The button's right edge is measured from the window's, so the same 8 pixels hold for both
    // window sizes.
    QCOMPARE(close->x() + close->width(), window.width() - 8.0);
    QCOMPARE(close->property("iconSize").toReal(), 32.0);
    QCOMPARE(close->property("text").toString(), QStringLiteral("Close"));

    // The text column on the left (landscape) or at the top (portrait), 32 or 24 from the code.
    QQuickItem* column = item("projection-text-column");
    const QRectF text = column->mapRectToScene(QRectF(0, 0, column->width(), column->height()));
    QCOMPARE(text.left(), 32.0);
    QCOMPARE(text.top(), 64.0);
    if (window.width() > window.height()) {
        // The gap ties the column to the square: in full screen the column ends at 1108.48 - 32 =
        // 1076.48.
        QCOMPARE(text.right() + 32, qr.left());
    } else {
        // In portrait the column ends at 426 - 24 = 402, which leaves it 338 high from its top at
        // 64.
        QCOMPARE(text.bottom() + 24, qr.top());
    }
}

void TestProjectionPage::pageLaysItselfOutAgainWhenTheWindowGrows() {
    // Full screen may come after the page: the page follows the window's new size.
    QVERIFY(demo_->openProjection({first}));
    // The resize is done after the page is up, so a layout computed once at opening would fail
    // here.
    demo_->window().resize(1920, 1080);
    // The new size reaches the items through the event loop, hence the wait; 779.52 is the same
    // square as in the full-screen row above.
    QTRY_COMPARE(item("projection-qr")->width(), 779.52);
    // The square has its size now, but the layout inside it may still be pending, so the code is
    // measured only after polishing.
    QVERIFY(testing_support::waitForPolish(&demo_->window()));
    QCOMPARE(item("qr-code")->width(), 759.0);  // 23 pixels for each of 33 modules
    if (address_testing::haveQrReader()) {
        QCOMPARE(address_testing::decodeQr(testing_support::grabItem(item("projection-qr"))),
                 first.toUtf8());
    }
}

// The column's width decides, not the host alone: the same short address fits in full screen and
// has to shrink in the small window.
void TestProjectionPage::longHostShrinksToTheColumnShortNeverGrows_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("shrinks");
    const QString longHost =
        QStringLiteral("http://exam-server-of-the-main-hall.school.example.edu.vn:8080/");
    QTest::newRow("short host, full screen") << first << QSize(1920, 1080) << false;
    QTest::newRow("short host, window") << first << QSize(760, 820) << true;
    QTest::newRow("long host, full screen") << longHost << QSize(1920, 1080) << true;
}

// The large address fits by scaling the item, never by a smaller font or a second line, so the
// font checks are the same for every row.
void TestProjectionPage::longHostShrinksToTheColumnShortNeverGrows() {
    QFETCH(QString, url);
    QFETCH(QSize, window);
    QFETCH(bool, shrinks);
    QVERIFY(demo_->openProjection({url}, window));
    QQuickItem* large = item("projection-address");
    QQuickItem* column = item("projection-text-column");
    // Mapping to the scene applies the scale, whereas width() does not; shown is therefore the
    // text as it appears on the screen.
    const QRectF shown = large->mapRectToScene(QRectF(0, 0, large->width(), large->height()));
    const QRectF space = column->mapRectToScene(QRectF(0, 0, column->width(), column->height()));
    // The font size stays 96 even in the rows that shrink, because only the scale changes.
    QCOMPARE(large->property("font").value<QFont>().pixelSize(), 96);
    QCOMPARE(large->property("font").value<QFont>().weight(), QFont::Bold);
    QCOMPARE(large->property("color").value<QColor>(), QColor(Qt::black));
    QCOMPARE(shown.left(), space.left());
    QCOMPARE(large->property("lineCount").toInt(), 1);
    if (shrinks) {
        QVERIFY(large->scale() < 1);
        // As wide as the column, to the pixel the layout rounds the column's content to.
        QVERIFY(shown.width() <= space.width());
        // The lower bound catches a text shrunk further than it needs to be: it may miss the
        // column's width by less than a pixel.
        QVERIFY(shown.width() > space.width() - 1);
        // Its box takes the scaled height (rounded by the layout), so the note follows right after.
        QVERIFY(qAbs(item("projection-address-box")->height() - large->height() * large->scale()) <
                1);
    } else {
        // With room to spare the scale stays exactly 1, so a short address is not blown up to fill
        // the column.
        QCOMPARE(large->scale(), 1.0);
        QVERIFY(shown.width() < space.width());
    }
}

void TestProjectionPage::qrCodeIsAnImageNamedAfterTheAddress_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("label");
    QTest::newRow("English") << "en"
                             << "QR code of the address http://192.168.1.20:8080/";
    QTest::newRow("Vietnamese") << "vi"
                                << "Mã QR của địa chỉ http://192.168.1.20:8080/";
}

// Checks what a screen reader is told about the code: its role, and a name that holds the full
// address.
void TestProjectionPage::qrCodeIsAnImageNamedAfterTheAddress() {
    QFETCH(QString, language);
    QFETCH(QString, label);
    QVERIFY(demo_->openProjection({first}));
    // The language is set while the page is open, so the label must follow the change and not just
    // be right at opening.
    demo_->view().container().notifier(proctyl::hostLocaleProvider)->set(language);
    QQuickItem* code = item("qr-code");
    // Accessible is an attached property, and QQmlProperty can resolve its name only through the
    // item's own QML context.
    QQmlContext* context = qmlContext(code);
    QCOMPARE(QQmlProperty(code, "Accessible.name", context).read().toString(), label);
    QCOMPARE(QQmlProperty(code, "Accessible.role", context).read().toInt(),
             int(QAccessible::Graphic));
    // The code has no child items, so its modules cannot show up one by one below the image.
    QCOMPARE(code->childItems().size(), 0);
}

void TestProjectionPage::closingTakesThePageAwayAndLeavesFullScreen_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Escape held down") << "repeat";
    QTest::newRow("close button") << "button";
}

// Opens the page through its button, as a user does, then closes it in each way and checks that
// the address card is back and full screen is left.
void TestProjectionPage::closingTakesThePageAwayAndLeavesFullScreen() {
    QFETCH(QString, how);
    QVERIFY(demo_->show({first, second}));
    // Focus inside the window counts only while the window is active, so activation is awaited
    // before the click that hands the focus on.
    demo_->window().requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&demo_->window()));
    // Pressing the button gives it the focus; the page must take it without another click.
    QVERIFY(demo_->view().click("address-project"));
    QVERIFY(item("projection-page"));
    // The request must be on record before the page is closed; otherwise the order of entering and
    // leaving could not be told.
    QTRY_COMPARE(demo_->windowControl().fullScreenRequests, QList<bool>{true});

    if (how == u"button") {
        QVERIFY(demo_->view().click("projection-close"));
    } else {
        // The "repeat" row marks the key as auto-repeated, the form in which a held key keeps
        // arriving, and it must close the page as well.
        pressKey(Qt::Key_Escape, Qt::NoModifier, how == u"repeat");
    }
    QTRY_VERIFY(!item("projection-page"));
    QVERIFY(item("address-card"));
    // Leaving is requested separately from taking the page away and may come later, so it gets a
    // wait of its own.
    QTRY_COMPARE(demo_->windowControl().fullScreenRequests, (QList<bool>{true, false}));
}

void TestProjectionPage::escapeWithAModifierKeepsThePage_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Control") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier);
}

void TestProjectionPage::escapeWithAModifierKeepsThePage() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QVERIFY(demo_->openProjection({first}));
    pressKey(Qt::Key_Escape, modifiers);
    // Gives a close that was merely queued the chance to run; without it the next check could pass
    // although the page is about to go.
    QCoreApplication::processEvents();
    QVERIFY(item("projection-page"));
    // The one entry is the request from opening: nothing has asked to leave full screen.
    QCOMPARE(demo_->windowControl().fullScreenRequests, QList<bool>{true});
}

// Two closes in a row must count as one. If the second removed whatever page is then on top, the
// navigator would lose the address card beneath.
void TestProjectionPage::closingTwiceTakesOnlyThePage() {
    QVERIFY(demo_->openProjection({first}));
    QObject* state = nullptr;
    // The state object is a QObject child of the page, not a visual item, so it is searched for by
    // class name among children().
    for (QObject* child : item("projection-page")->children()) {
        if (child->inherits("proctyl::ProjectionPageState"))
            state = child;
    }
    QVERIFY(state);
    // Both calls run directly, with no event loop turn between them, so the second one comes
    // before any queued work of the first.
    QMetaObject::invokeMethod(state, "close");
    QMetaObject::invokeMethod(state, "close");
    QTRY_VERIFY(!item("projection-page"));
    QQuickItem* navigator = item("navigator");
    // A depth of 1 is the page underneath alone.
    QCOMPARE(navigator->property("depth").toInt(), 1);
    QVERIFY(item("address-card"));
}

// Entering and leaving are treated differently: a refusal to enter costs only a warning, a refusal
// to leave reaches the caller as an error, and a missing handler is no error at all.
void TestProjectionPage::fullScreenAnswersDecideHowTheProjectionEnds_data() {
    QTest::addColumn<bool>("handler");
    QTest::addColumn<QString>("failEnter");
    QTest::addColumn<QString>("failLeave");
    QTest::addColumn<QString>("error");
    QTest::newRow("both answered") << true << ""
                                   << ""
                                   << "";
    QTest::newRow("no window-control side") << false << ""
                                            << ""
                                            << "";
    QTest::newRow("entering refused") << true << "no_window"
                                      << ""
                                      << "";
    QTest::newRow("leaving refused") << true << ""
                                     << "no_window"
                                     << "no_window";
}

// Starts the projection through runProjection instead of the button, so that the test can see
// whether and how the awaited call ends.
void TestProjectionPage::fullScreenAnswersDecideHowTheProjectionEnds() {
    QFETCH(bool, handler);
    QFETCH(QString, failEnter);
    QFETCH(QString, failLeave);
    QFETCH(QString, error);
    auto& windowControl = demo_->windowControl();
    // The answers are set before the projection starts, since the first request is sent while it
    // opens.
    windowControl.handlerPresent = handler;
    windowControl.failEnter = failEnter;
    windowControl.failLeave = failLeave;
    QVERIFY(demo_->show({first}));
    // Registered before the message can appear. It also makes the warning compulsory: Qt Test
    // fails the row if the message does not come.
    if (!failEnter.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not enter full screen"));

    auto outcome = std::make_shared<Outcome>();
    runProjection(&demo_->windowControl(), item("address-card"), {first}, outcome);
    QVERIFY(testing_support::waitForPolish(&demo_->window()));
    QVERIFY(item("projection-page"));
    // Once the answer to entering full screen has come, the page is still there.
    QTRY_COMPARE(windowControl.calls.size(), 1);
    // Lets the coroutine act on the answer it just got, so that a projection ended by a refusal
    // would show in the next two checks.
    QCoreApplication::processEvents();
    QVERIFY(item("projection-page"));
    QVERIFY(!outcome->done);

    pressKey(Qt::Key_Escape);
    QTRY_VERIFY(outcome->done);
    QVERIFY(!item("projection-page"));
    // Both calls are made in every row: a refused or unanswered entry does not spare the request
    // to leave.
    QCOMPARE(windowControl.calls,
             QStringList(2, QStringLiteral("talvir/window_control.setFullScreen")));
    // Calls are recorded even with no handler, requests only with one, which is why the list is
    // empty in that row and holds true, then false in the others.
    QCOMPARE(windowControl.fullScreenRequests,
             handler ? (QList<bool>{true, false}) : QList<bool>{});
    if (error.isEmpty()) {
        QVERIFY(!outcome->error);
    } else {
        // Only a PlatformError is caught here, so an exception of another type is not mistaken for
        // the expected refusal.
        try {
            std::rethrow_exception(outcome->error);
        } catch (const proctyl::PlatformError& failure) {
            QCOMPARE(failure.code(), error);
        }
    }
}

// The status changes to a different address while the page is open; chips, large text and code
// must all stay with the list given at opening.
void TestProjectionPage::pageKeepsTheListItWasOpenedWith() {
    QVERIFY(demo_->openProjection({first, second}));
    demo_->setStatus({QStringLiteral("http://172.16.0.9:8080/")});
    QCOMPARE(textsOf(findAllShown(demo_->view().root(), "projection-chip")),
             (QStringList{"192.168.1.20", "10.0.0.7"}));
    QCOMPARE(demo_->view().textOf("projection-address"), QStringLiteral("192.168.1.20:8080"));
    // The code's data is read directly, so this check needs no QR reader.
    QCOMPARE(item("qr-code")->property("data").toString(), first);
}

// Only a server that runs without responding "stopped answering"; one that is not installed gets
// the same words as one that stopped, though its status has no running field.
void TestProjectionPage::bannerWhileTheServerDoesNotAnswer_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("banner");
    QTest::newRow("stopped")
        << R"({"installed": true, "running": false, "responding": false})"
        << "The exam server stopped at 10:42. Exam machines cannot connect until it runs again.";
    QTest::newRow("running, not answering")
        << R"({"installed": true, "running": true, "responding": false})"
        << "The exam server stopped answering at 10:42. Exam machines cannot connect until it "
           "runs again.";
    QTest::newRow("no longer installed")
        << R"({"installed": false})"
        << "The exam server stopped at 10:42. Exam machines cannot connect until it runs again.";
}

// The projector must not show an address as if it worked while the server does not answer: a
// banner says so in the stop alert's words, above the address and the code, which move down; it
// keeps the time of the stop, goes when the server answers again, and the address list stays the
// one the page opened with.
void TestProjectionPage::bannerWhileTheServerDoesNotAnswer() {
    QFETCH(QString, status);
    QFETCH(QString, banner);
    testing_support::ManualLocalClock clock;
    // Replaces the fixture that init built, because the clock override is handed over at
    // construction.
    demo_ = std::make_unique<address_testing::AddressDemoFixture>(
        std::vector<state::Override>{clock.override()});
    QVERIFY(demo_->openProjection({first, second}));
    QVERIFY(!item("server-down-banner"));
    // Remembered so that the end of the test can tell whether the layout came back to the same
    // place.
    const qreal qrTop = testing_support::sceneRect(item("projection-qr")).top();

    // The clock is set before the status arrives, as the banner takes its time from the moment of
    // the stop.
    clock.setTimeOfDay(QTime(10, 42));
    demo_->setStatusJson(status);
    QVERIFY(item("server-down-banner"));
    QCOMPARE(demo_->view().textOf("talvir-alert-message"), banner);
    // It covers neither the address nor the code.
    const QRectF bannerBox = testing_support::sceneRect(item("server-down-banner"));
    // For the chips, item gives a single one, which stands for the row.
    for (const char* covered : {"projection-qr", "projection-address", "projection-chip"})
        QVERIFY2(!bannerBox.intersects(testing_support::sceneRect(item(covered))), covered);
    QVERIFY(bannerBox.right() <= demo_->window().width());

    // The same status a minute later must leave 10:42 in the text; a banner that took the time of
    // the latest status would now say 10:43.
    clock.setTimeOfDay(QTime(10, 43));
    demo_->setStatusJson(status);
    QCOMPARE(demo_->view().textOf("talvir-alert-message"), banner);

    // The server answers again, with another address: the banner goes, but the chips checked below
    // are still the old ones.
    demo_->setStatus({QStringLiteral("http://172.16.0.9:8080/")});
    QVERIFY(!item("server-down-banner"));
    QCOMPARE(testing_support::sceneRect(item("projection-qr")).top(), qrTop);  // laid out as before
    QCOMPARE(textsOf(findAllShown(demo_->view().root(), "projection-chip")),
             (QStringList{"192.168.1.20", "10.0.0.7"}));
}

// Without a navigator around the context, the projection ends with an error rather than waiting
// for a page that cannot be shown.
void TestProjectionPage::withoutANavigatorNothingHappens() {
    QVERIFY(demo_->show({first}));
    auto outcome = std::make_shared<Outcome>();
    // The root is above the navigator, not in it.
    runProjection(&demo_->windowControl(), demo_->view().root(), {first}, outcome);
    QTRY_VERIFY(outcome->done);
    QVERIFY(outcome->error);
    QVERIFY(!item("projection-page"));
    // An empty list shows that it fails before the window is asked to go full screen, so there is
    // nothing to undo.
    QCOMPARE(demo_->windowControl().calls, QStringList{});
}

QTEST_MAIN(TestProjectionPage)
