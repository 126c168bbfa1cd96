/*
 * Drives the address card inside the demo fixture and checks what it shows, copies and opens. A
 * test hands addresses to show() or a new status to setStatus(), clicks or switches the language,
 * then compares the visible items, the toasts and what recorded_ caught. init() puts two recording
 * coroutines in place of the clipboard and opener providers, so holdCopies or openFails must be
 * set before the press that should meet them. The clipboard test and the break-place test leave
 * the card aside and call the provider and the wrapping functions directly.
 */
#include "tst_address_card.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "address_view.h"
#include "app/address/address_wrapping.h"
#include "app/address/clipboard.h"
#include "app/l10n/locale_controller.h"
#include "app/platform/url_opener.h"
#include "components/toast_host.h"
#include "support/wait_for.h"
#include "theme/tone.h"

using address_testing::textsOf;
using testing_support::findAllShown;

namespace {
// The three differ in host but share port 8080. The third is IPv6, so its brackets and inner
// colons are tested beside plain IPv4 hosts.
const QString first = QStringLiteral("http://192.168.1.20:8080/");
const QString second = QStringLiteral("http://10.0.0.7:8080/");
const QString third = QStringLiteral("http://[fe80::1]:8080/");
}  // namespace

// Builds a new record and a new fixture for each data row, so no copy, opened page or flag carries
// over from the row before.
void TestAddressCard::init() {
    recorded_ = std::make_shared<Recorded>();
    // The coroutines get a weak reference, so the providers that hold them do not keep the record
    // alive after cleanup().
    std::weak_ptr<Recorded> recorded = recorded_;
    proctyl::CopyText copy = [recorded](QString text) -> QCoro::Task<> {
        // The strong reference lives in the coroutine frame, so the completer awaited below cannot
        // go away while this copy is suspended.
        auto r = recorded.lock();
        r->copied << text;
        // Without holdCopies the coroutine ends without suspending, and a test can look for the
        // toast straight after the click. With it, the copy stays pending until copyDone is
        // completed.
        if (r->holdCopies)
            co_await r->copyDone.wait();
    };
    proctyl::OpenUrl open = [recorded](QUrl url) -> QCoro::Task<> {
        auto r = recorded.lock();
        r->opened << url;
        // The throw comes after the URL is recorded and before the wait, so a failing press still
        // counts in opened and its error reaches whoever awaits the task.
        if (r->openFails)
            throw std::runtime_error("no browser");
        // No test here completes openDone, so a press that does not fail stays pending to the end
        // of its test.
        co_await r->openDone.wait();
    };
    // The overrides are given when the fixture is built, so the card has the recording versions
    // from its first read.
    demo_ = std::make_unique<address_testing::AddressDemoFixture>(
        std::vector<state::Override>{proctyl::hostClipboardProvider.overrideWithValue(copy),
                                     proctyl::hostOpenUrlProvider.overrideWithValue(open)});
}

// The fixture goes first: the coroutines it was given use the locked record without a null check,
// so the record has to outlive it.
void TestAddressCard::cleanup() {
    demo_.reset();
    recorded_.reset();
}

void TestAddressCard::rowsFollowTheListInOrder_data() {
    QTest::addColumn<QStringList>("urls");
    QTest::newRow("one address") << QStringList{first};
    QTest::newRow("three addresses") << QStringList{first, second, third};
}

void TestAddressCard::rowsFollowTheListInOrder() {
    QFETCH(QStringList, urls);
    QVERIFY(demo_->show(urls));
    QCOMPARE(demo_->view().textOf("talvir-card-title"),
             QStringLiteral("Address for exam machines"));
    QCOMPARE(
        demo_->view().textOf("talvir-card-subtitle"),
        QStringLiteral("Exam machines on the same network open this address or scan the QR code."));
    // Comparing whole lists checks the order as well as the content; a row missing, doubled or
    // moved fails here.
    QCOMPARE(textsOf(findAllShown(demo_->view().root(), "address-row-text")), urls);
    QCOMPARE(findAllShown(demo_->view().root(), "address-row-copy").size(), urls.size());
    QCOMPARE(demo_->view().visibleItem("address-row-copy")->property("text").toString(),
             QStringLiteral("Copy address"));
    // The reason for having no address must be gone as soon as there is one.
    QVERIFY(!demo_->view().visibleItem("address-none"));

    QQuickItem* project = demo_->view().visibleItem("address-project");
    QQuickItem* open = demo_->view().visibleItem("address-open");
    QVERIFY(project && open);
    QCOMPARE(project->property("text").toString(), QStringLiteral("Project address and QR code"));
    QCOMPARE(project->property("iconName").toString(), QStringLiteral("qr_code"));
    QCOMPARE(open->property("text").toString(), QStringLiteral("Open on this machine"));
    QVERIFY(project->isEnabled() && open->isEnabled());
    // Side by side, 8 apart; 4 below the last row and 8 more.
    QVERIFY(demo_->view().waitForLayout());
    // x() and y() are relative to the parent item, so this comparison relies on both buttons
    // having the same parent.
    QCOMPARE(open->x(), project->x() + project->width() + 8);
    QCOMPARE(open->y(), project->y());
    const auto rows = findAllShown(demo_->view().root(), "address-row");
    // Starts at the second row, so the data row with one address has no gap to check; with three
    // addresses two gaps are compared.
    for (int i = 1; i < rows.size(); ++i)
        QCOMPARE(rows.at(i)->y(), rows.at(i - 1)->y() + rows.at(i - 1)->height() + 4);
    // Scene coordinates here, because the button and the rows need not share a parent. The
    // expected distance from the last row to the button is 4 + 8 = 12.
    QCOMPARE(testing_support::sceneRect(project).top(),
             testing_support::sceneRect(rows.constLast()).bottom() + 4 + 8);
}

void TestAddressCard::noAddressShowsOnlyTheReason_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("reason");
    QTest::newRow("English")
        << "en"
        << "Address for exam machines"
        << "This machine is not on a local network. Plug in a cable or turn on Wi-Fi.";
    QTest::newRow("Vietnamese")
        << "vi" << QString::fromUtf8("Địa chỉ cho máy thi")
        << QString::fromUtf8("Máy này chưa kết nối mạng LAN. Hãy cắm dây mạng hoặc bật Wi-Fi.");
}

void TestAddressCard::noAddressShowsOnlyTheReason() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, reason);
    // An empty list stands for a machine without a network address.
    QVERIFY(demo_->show({}));
    // The language is set after the card is on screen, so the texts have to follow the provider
    // and not just be read once.
    demo_->view().container().notifier(proctyl::hostLocaleProvider)->set(language);
    QCOMPARE(demo_->view().textOf("talvir-card-title"), title);
    QCOMPARE(demo_->view().textOf("address-none"), reason);
    // visibleItem() gives null for what is not shown; the subtitle tells people to open an
    // address, so it must go together with the rows and both buttons.
    QVERIFY(!demo_->view().visibleItem("talvir-card-subtitle"));
    QVERIFY(!demo_->view().visibleItem("address-row"));
    QVERIFY(!demo_->view().visibleItem("address-project"));
    QVERIFY(!demo_->view().visibleItem("address-open"));
}

void TestAddressCard::switchingTheLanguageKeepsTheAddresses() {
    QVERIFY(demo_->show({first, second}));
    demo_->view().container().notifier(proctyl::hostLocaleProvider)->set("vi");
    QCOMPARE(demo_->view().textOf("talvir-card-title"), QString::fromUtf8("Địa chỉ cho máy thi"));
    QCOMPARE(demo_->view().textOf("talvir-card-subtitle"),
             QString::fromUtf8("Máy thi trong cùng mạng mở địa chỉ này, hoặc quét mã QR."));
    QCOMPARE(demo_->view().textOf("address-project"), QString::fromUtf8("Chiếu địa chỉ và mã QR"));
    QCOMPARE(demo_->view().textOf("address-open"), QString::fromUtf8("Mở trên máy này"));
    QCOMPARE(demo_->view().textOf("address-row-copy"), QString::fromUtf8("Sao chép địa chỉ"));
    // Addresses are data and not translated text: the same two, in the same order, must be there
    // after the switch.
    QCOMPARE(textsOf(findAllShown(demo_->view().root(), "address-row-text")),
             (QStringList{first, second}));
}

void TestAddressCard::refreshWithTheSameAddressesKeepsTheRows() {
    // A refresh every 5 seconds must not take away a selection in the address text.
    QVERIFY(demo_->show({first, second}));
    // Keeps the item pointers themselves, to be compared after the refresh.
    const auto rows = findAllShown(demo_->view().root(), "address-row-text");
    rows.at(1)->setProperty("cursorPosition", 0);
    QMetaObject::invokeMethod(rows.at(1), "selectAll");
    demo_->setStatus({first, second}, 9000);
    // Compares pointers, not texts: rows built anew with the same addresses would look alike but
    // fail here, as a new item has lost its selection.
    QCOMPARE(findAllShown(demo_->view().root(), "address-row-text"), rows);
    // The selected text carries the invisible wrapping characters of the displayed address, so
    // they are removed before comparing.
    QCOMPARE(proctyl::withoutAddressBreaks(rows.at(1)->property("selectedText").toString()),
             second);
}

void TestAddressCard::copyPutsExactlyThatAddressAndOneToast() {
    QVERIFY(demo_->show({first, second, third}));
    QSignalSpy toasts(demo_->toastHost(), &talvir::ui::TalvirToastHostBase::toastShown);
    // Takes the middle of three buttons, so a handler that used the first or the last address
    // would be caught.
    testing_support::clickCentre(findAllShown(demo_->view().root(), "address-row-copy").at(1));
    QCOMPARE(recorded_->copied, QStringList{second});
    // The copy is not held, so it has ended by now and its toast can be counted without waiting.
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Address copied"));
    QCOMPARE(toasts.at(0).at(1).toInt(), int(talvir::ui::TalvirTone::Success));
}

void TestAddressCard::toastComesOnlyAfterTheCopyAndOnlyWhileTheRowIsShown_data() {
    // An empty value means that nothing happens between the click and the end of the copy; the
    // test also uses it to know whether the row should still be visible.
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<int>("toasts");
    QTest::newRow("row still shown") << "" << 1;
    QTest::newRow("row gone with its address") << "no addresses" << 0;
    QTest::newRow("card hidden") << "card hidden" << 0;
}

void TestAddressCard::toastComesOnlyAfterTheCopyAndOnlyWhileTheRowIsShown() {
    QFETCH(QString, meanwhile);
    QFETCH(int, toasts);
    // Must come before the click, as the coroutine reads the flag when it is called.
    recorded_->holdCopies = true;
    QVERIFY(demo_->show({first, second}));
    demo_->view().container().notifier(proctyl::hostLocaleProvider)->set("vi");
    QSignalSpy shown(demo_->toastHost(), &talvir::ui::TalvirToastHostBase::toastShown);
    testing_support::clickCentre(findAllShown(demo_->view().root(), "address-row-copy").at(0));
    // The address has reached the clipboard function, but the copy is not finished, so there must
    // be no toast yet.
    QCOMPARE(recorded_->copied, QStringList{first});
    QCOMPARE(shown.size(), 0);

    if (meanwhile == u"no addresses")
        demo_->setStatus(QStringList{});
    if (meanwhile == u"card hidden")
        demo_->view().visibleItem("address-card")->setVisible(false);
    // Makes sure the step above took effect before the copy ends. Hiding the card hides its rows
    // too, since a Qt Quick item is not visible inside a hidden parent.
    QCOMPARE(demo_->view().visibleItem("address-row") != nullptr, meanwhile.isEmpty());
    // Lets the held copy go on; the toast, if one is due, must be there when this returns, as the
    // next line does not wait.
    recorded_->copyDone.complete(true);
    QCOMPARE(shown.size(), toasts);
    if (toasts)
        QCOMPARE(shown.at(0).at(0).toString(), QString::fromUtf8("Đã sao chép địa chỉ"));
}

void TestAddressCard::openUsesTheStatusPortOnLocalhost_data() {
    QTest::addColumn<QString>("statusJson");
    QTest::addColumn<QString>("opened");
    // The status port 9000 wins over the 8080 written in the address.
    QTest::newRow("port other than the address's")
        << R"({"port": 9000, "urls": ["http://192.168.1.20:8080/"]})"
        << "http://localhost:9000";
    // The address says 8181, yet 8080 is expected: a missing port falls back to a fixed value and
    // is not taken from the address.
    QTest::newRow("no port in the status") << R"({"urls": ["http://192.168.1.20:8181/"]})"
                                           << "http://localhost:8080";
}

void TestAddressCard::openUsesTheStatusPortOnLocalhost() {
    QFETCH(QString, statusJson);
    QFETCH(QString, opened);
    QVERIFY(demo_->show({}));
    // Replaces the empty status with raw JSON, which allows a status with no port field at all.
    demo_->setStatusJson(statusJson);
    QVERIFY(demo_->view().click("address-open"));
    QCOMPARE(recorded_->opened, QList<QUrl>{QUrl(opened)});
    // Comparing the string as well pins the exact form, with no slash at the end.
    QCOMPARE(recorded_->opened.at(0).toString(), opened);
}

// The press does not wait for the opener; a page that does not open is told, naming it and what
// to try.
void TestAddressCard::openDoesNotWaitAndTellsAFailure() {
    QVERIFY(demo_->show({first}));
    QSignalSpy toasts(demo_->toastHost(), &talvir::ui::TalvirToastHostBase::toastShown);
    // The opener has not answered the first press; the second goes through all the same.
    QVERIFY(demo_->view().click("address-open"));
    // The first press is still suspended on openDone; a button locked until the opener answers
    // would lose this one.
    QVERIFY(demo_->view().click("address-open"));
    QCOMPARE(recorded_->opened.size(), 2);
    QVERIFY(demo_->view().visibleItem("address-open")->isEnabled());

    // Affects later presses only: the two pending ones have already passed the check of this flag.
    recorded_->openFails = true;
    // Has to be announced before the click that logs it. QTest also fails the test if the warning
    // never comes, so this checks that the cause is logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be opened.*no browser"));
    QVERIFY(demo_->view().click("address-open"));
    QCOMPARE(recorded_->opened.size(), 3);
    // One toast for three presses: the pending ones have nothing to tell, the failed one does.
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.at(0).at(0).toString(),
             QStringLiteral("The exam server's page did not open. Open a web browser on this "
                            "machine and go to http://localhost:8080"));
    QVERIFY(demo_->toastHost()->lasting());
    QVERIFY(demo_->view().visibleItem("address-card"));
}

void TestAddressCard::projectionGetsEveryAddressAndStartsWithTheFirst() {
    QVERIFY(demo_->show({first, second, third}));
    QVERIFY(demo_->view().click("address-project"));
    // Lets the new page finish its layout before its items are looked up.
    testing_support::waitForPolish(&demo_->window());
    QVERIFY(demo_->view().visibleItem("projection-page"));
    QVERIFY(!demo_->view().visibleItem("address-card"));
    // The chips show the host alone, without port or brackets, while the large address below keeps
    // its port.
    QCOMPARE(textsOf(findAllShown(demo_->view().root(), "projection-chip")),
             (QStringList{"192.168.1.20", "10.0.0.7", "fe80::1"}));
    QCOMPARE(demo_->view().textOf("projection-address"), QStringLiteral("192.168.1.20:8080"));
    // Polls, because the request for full screen may come after the page is shown. A single true
    // also proves that it was not asked twice.
    QTRY_COMPARE(demo_->windowControl().fullScreenRequests, QList<bool>{true});
}

void TestAddressCard::systemClipboardGetsThePlainText() {
    // A container without overrides, so this test gets the provider's own clipboard function and
    // not the recording one.
    state::Container container;
    const proctyl::CopyText copy = container.read(proctyl::hostClipboardProvider);
    // Text left from earlier must not make the comparison below succeed.
    QGuiApplication::clipboard()->clear();
    // The captures live in the lambda object, a temporary that lasts until the end of this
    // statement, so the coroutine has to finish inside waitFor().
    testing_support::waitFor([&]() -> QCoro::Task<bool> {
        co_await copy(third);
        co_return true;
    }());
    QCOMPARE(QGuiApplication::clipboard()->text(), third);
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
}

// "|" marks a place where the address may wrap.
void TestAddressCard::breakPlacesOfAnAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("places");
    QTest::newRow("host and port") << "http://192.168.1.20:8080/"
                                   << "http://|192.168.1.20|:8080/";
    // A path may break after each inner slash, but the hyphen in "phong-3" gets no mark.
    QTest::newRow("a path") << "http://exam.local:8080/thi/phong-3"
                            << "http://|exam.local|:8080/|thi/|phong-3";
    // Without a port, the slash that ends the address stays with the host.
    QTest::newRow("no port") << "https://exam.local/"
                             << "https://|exam.local/";
    // Colons inside the brackets belong to the host; only the one before the port is a break
    // place.
    QTest::newRow("IPv6") << "http://[fe80::1c2d:3e4f]:8080/"
                          << "http://|[fe80::1c2d:3e4f]|:8080/";
    QTest::newRow("no scheme") << "exam.local:8080"
                               << "exam.local|:8080";
}

void TestAddressCard::breakPlacesOfAnAddress() {
    QFETCH(QString, address);
    QFETCH(QString, places);
    const QString shown = proctyl::withAddressBreaks(address);
    // U+200B allows a line break and U+2060 forbids one; neither is visible. The first becomes "|"
    // and the second is dropped. Both calls change the string in place, so they work on a copy and
    // leave "shown" for the round trip below.
    QCOMPARE(QString(shown).replace(QChar(0x200B), u'|').remove(QChar(0x2060)), places);
    QCOMPARE(proctyl::withoutAddressBreaks(shown), address);
}

// Too long for its line, an address wraps at a "/" or before the ":" of its port, never inside the
// port.
void TestAddressCard::longAddressWrapsAtASlashOrBeforeItsPort_data() {
    QTest::addColumn<QString>("address");
    // Width of the window, not of the text; the address gets what the card leaves of it, so the
    // expected lines also depend on the font.
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    const QString hyphens =
        QStringLiteral("http://phong-thi-so-3.truong-thpt-nguyenhue.edu.vn:8080/");
    // A host without hyphens, so the break places left are the one after the scheme and the one
    // before the port.
    const QString oneWord =
        QStringLiteral("http://phongthiso3truongthptnguyenhuedanang.edu.vn:8080/");
    QTest::newRow("before the port")
        << hyphens << 560
        << QStringList{"http://phong-thi-so-3.truong-thpt-nguyenhue.edu.vn", ":8080/"};
    // 60 narrower than the row above, the host no longer fits on one line. It breaks after
    // "thpt-", and the port then has room behind the rest.
    QTest::newRow("at a hyphen, the port whole")
        << hyphens << 500
        << QStringList{"http://phong-thi-so-3.truong-thpt-", "nguyenhue.edu.vn:8080/"};
    // The host fits neither behind the scheme nor with the port after it, so it takes a line of
    // its own.
    QTest::newRow("after the scheme, before the port")
        << oneWord << 540
        << QStringList{"http://", "phongthiso3truongthptnguyenhuedanang.edu.vn", ":8080/"};
}

void TestAddressCard::longAddressWrapsAtASlashOrBeforeItsPort() {
    QFETCH(QString, address);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    QVERIFY(demo_->show({address}, QSize(width, 820)));
    QCOMPARE(address_testing::linesOf(findAllShown(demo_->view().root(), "address-row-text").at(0)),
             lines);
}

// Ctrl+C in an address copies the address as it is, without the places where it may wrap.
void TestAddressCard::copiedSelectionIsThePlainAddress() {
    QVERIFY(demo_->show({first, second}));
    QSignalSpy toasts(demo_->toastHost(), &talvir::ui::TalvirToastHostBase::toastShown);
    QQuickItem* text = findAllShown(demo_->view().root(), "address-row-text").at(1);
    // The key press is sent to the window, which passes it to the item with focus.
    text->forceActiveFocus();
    QMetaObject::invokeMethod(text, "selectAll");
    QTest::keySequence(&demo_->window(), QKeySequence::Copy);
    // The shortcut has to go through the overridden clipboard function; the text control's own
    // copy would leave nothing here.
    QCOMPARE(recorded_->copied, QStringList{second});
    // The toast belongs to the copy button; Ctrl+C stays silent.
    QCOMPARE(toasts.size(), 0);
}

// Creates the GUI application that the window, the key events and the system clipboard need.
QTEST_MAIN(TestAddressCard)
