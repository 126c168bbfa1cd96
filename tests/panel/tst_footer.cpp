/*
 * Shows the program's root page in a test window and checks what its footer links and cards open,
 * and what the user is told when opening fails. init() builds the page around a scripted tool and
 * an opener that records addresses instead of opening them. A test sets the status answer first,
 * then shows the page, clicks an item by its object name and reads the recorded list. For a
 * changed status it replaces the scripted answer and moves the manual clock by 5 s, after which
 * the page has read it.
 */
#include "tst_footer.h"

#include <QFontInfo>
#include <QTest>

#include "app/host_cli/host_cli_provider.h"
#include "app/panel/footer_links.h"
#include "app/platform/url_opener.h"
#include "support/language_overrides.h"

using namespace std::chrono_literals;
using proctyl::PathStyle;
using testing_support::ScriptedHostCli;

// Lets PathStyle be a column type of a test table. The macro has to stand at global scope and
// ahead of the first use of the type with addColumn() or QFETCH.
Q_DECLARE_METATYPE(proctyl::PathStyle)

void TestFooter::init() {
    cli_ = std::make_shared<ScriptedHostCli>();
    // Quiet answers for the checks and the update check. There is none for status yet; showWith()
    // or the test has to give it before the page is shown.
    cli_->alwaysFor["doctor"] = ScriptedHostCli::result(0, R"({"checks": []})");
    cli_->alwaysFor["update"] = ScriptedHostCli::result(0, R"({"available": false})");
    opened_ = std::make_shared<QList<QUrl>>();
    openFails_ = std::make_shared<bool>(false);
    // The opener captures copies of the shared pointers, not `this`. A test can still set
    // *openFails_ after the page is built, as both sides see the same bool.
    auto opened = opened_;
    auto fails = openFails_;
    std::shared_ptr<proctyl::HostCli> cli = cli_;
    // This lambda is a coroutine, so its captures live in the lambda object and not in the
    // coroutine's frame. It has no co_await; adding one would mean that the lambda object must
    // outlive the suspension.
    const proctyl::OpenUrl recordingOpener = [opened, fails](QUrl url) -> QCoro::Task<> {
        // Recorded before the possible throw, so a failed attempt counts in opened_ too.
        opened->append(url);
        if (*fails)
            throw std::runtime_error("no application is registered for this address");
        // Makes the body a coroutine and so gives the caller a Task; the exception above reaches
        // whoever awaits that Task.
        co_return;
    };
    page_ = std::make_unique<testing_support::QmlViewFixture>(testing_support::withEnglish(
        {proctyl::hostCliProvider.overrideWithValue(cli),
         proctyl::hostOpenUrlProvider.overrideWithValue(recordingOpener)}));
}

void TestFooter::cleanup() {
    // The page goes first because its container was given the scripted tool.
    page_.reset();
    cli_.reset();
}

void TestFooter::showWith(const QString& statusJson) {
    // Set before show(), since the page reads the status as it comes up. A failed QVERIFY below
    // returns from this helper alone, not from the calling test.
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, statusJson);
    QVERIFY(page_->show("ProctylHostApp.qml", {760, 1200}));
    QVERIFY(page_->visibleItem("footer"));
}

void TestFooter::folderAddresses_data() {
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("address");
    // Backslashes become slashes, and the address ends in a slash to mark a folder.
    QTest::newRow("windows") << PathStyle::Windows << R"(C:\ProgramData\Exam\logs)"
                             << "file:///C:/ProgramData/Exam/logs/";
    // In a raw string the backslash before "nhật" is a plain character, not a line break. The path
    // ends in a backslash, which must not lead to two slashes. Spaces become %20 and ò its two
    // UTF-8 bytes, %C3%B2.
    QTest::newRow("windows, spaces and Vietnamese")
        << PathStyle::Windows << QString::fromUtf8(R"(D:\Phòng thi\nhật ký\)")
        << "file:///D:/Ph%C3%B2ng%20thi/nh%E1%BA%ADt%20k%C3%BD/";
    // The server's name becomes the host of the address, hence two slashes after "file:" and not
    // three.
    QTest::newRow("windows share") << PathStyle::Windows << R"(\\server\exam\logs)"
                                   << "file://server/exam/logs/";
    QTest::newRow("posix, spaces and Vietnamese")
        << PathStyle::Posix << QString::fromUtf8("/srv/phòng thi/logs")
        << "file:///srv/ph%C3%B2ng%20thi/logs/";
    QTest::newRow("posix, trailing slash kept single") << PathStyle::Posix << "/var/log/exam/"
                                                       << "file:///var/log/exam/";
    // A bare # would start the fragment of the address and cut the path off at "exam "; it becomes
    // %23, and the percent sign %25.
    QTest::newRow("posix, a hash and a percent") << PathStyle::Posix << "/srv/exam #2/100%"
                                                 << "file:///srv/exam%20%232/100%25/";
}

void TestFooter::folderAddresses() {
    QFETCH(PathStyle, style);
    QFETCH(QString, folder);
    QFETCH(QString, address);
    const QUrl url = proctyl::folderUrl(folder, style);
    // Compared fully encoded, because QUrl's default text form would show some of the escapes
    // decoded.
    QCOMPARE(url.toString(QUrl::FullyEncoded), address);
    QVERIFY(url.isLocalFile());
}

void TestFooter::linksOpenTheirAddresses_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");
    // `running` and `responding` contradict each other in these two answers, so the guide rows
    // show which one decides: the local guide opens when the server responds, and the public one
    // when it does not.
    const char* respondingNotRunning =
        R"({"installed": true, "running": false, "responding": true, "port": 8080})";
    const char* notResponding =
        R"({"installed": true, "running": true, "responding": false, "port": 8080})";
    QTest::newRow("guide, responding though not running") << respondingNotRunning << "footer-guide"
                                                          << "http://localhost:8080/huong-dan/";
    QTest::newRow("guide, other port")
        << R"({"installed": true, "running": true, "responding": true, "port": 9443})"
        << "footer-guide"
        << "http://localhost:9443/huong-dan/";
    QTest::newRow("guide, not responding") << notResponding << "footer-guide"
                                           << "https://proctyl.example.org/huong-dan/";
    QTest::newRow("maker") << notResponding << "footer-maker"
                           << "https://talvir.example.com";
    QTest::newRow("support") << notResponding << "footer-support"
                             << "mailto:support@talvir.example.com";
    QTest::newRow("log folder") << QString::fromUtf8(
                                       R"({"installed": true, "logDir": "/srv/phòng thi/logs"})")
                                << "footer-logs"
                                << "file:///srv/ph%C3%B2ng%20thi/logs/";
}

void TestFooter::linksOpenTheirAddresses() {
    QFETCH(QString, status);
    QFETCH(QString, link);
    QFETCH(QString, address);
    showWith(status);
    QVERIFY(page_->click(link));
    // One click, one address: a link that opened twice would fail here.
    QCOMPARE(opened_->size(), 1);
    QCOMPARE(opened_->first().toString(QUrl::FullyEncoded), address);
    QVERIFY(!page_->visibleItem("talvir-toast"));
}

void TestFooter::logFolderLinkOnlyWithALogFolder() {
    showWith(R"({"installed": true, "running": true, "responding": true})");
    // childItems() also counts the Repeater that makes the links, so four links appear as five
    // children.
    QCOMPARE(page_->visibleItem("footer-links")->childItems().size() - 1, 4);  // less the Repeater
    QVERIFY(!page_->visibleItem("footer-logs"));
    cli_->alwaysFor["status"] =
        ScriptedHostCli::result(0, R"({"installed": true, "logDir": "/var/log/exam"})");
    // One refresh period: the page reads the status again and gets the answer with a log folder.
    page_->clock().advance(5s);
    QVERIFY(page_->visibleItem("footer-logs"));
    QCOMPARE(page_->textOf("footer-logs"), QStringLiteral("Open log folder"));
    // It comes last.
    const auto links = page_->visibleItem("footer-links")->childItems();
    // The Repeater is the last child, so the last link is the one before it: with five links there
    // are six children, and the link is at index 4.
    QCOMPARE(links.at(links.size() - 2)->objectName(), QStringLiteral("footer-logs"));
}

void TestFooter::languageLinkFlipsLabelAndLanguage() {
    using testing_support::offeredLanguageName;
    showWith(R"({"installed": true, "running": true, "responding": true})");
    // The link carries the name of the language it leads to, not of the one in use.
    QCOMPARE(page_->textOf("host-language"), QString::fromUtf8("Tiếng Việt"));
    // Counts from before the click, so the checks below measure what the switch alone started.
    const auto statusReads = cli_->runsOf("status").size();
    const auto checkRuns = cli_->runsOf("doctor").size();
    const auto updateChecks = cli_->runsOf("update").size();
    QVERIFY(page_->click("host-language"));
    QCOMPARE(page_->textOf("host-language"), offeredLanguageName("vi"));
    QCOMPARE(page_->textOf("footer-guide"), QString::fromUtf8("Hướng dẫn sử dụng"));
    QCOMPARE(page_->container().read(proctyl::hostLocaleProvider), QStringLiteral("vi"));
    QCOMPARE(cli_->runsOf("doctor").size(), checkRuns + 1);
    // Shows that an update check had already run, so the one more counted next is a repeat and not
    // a late first run.
    QVERIFY(updateChecks > 0);
    QCOMPARE(cli_->runsOf("update").size(), updateChecks + 1);
    QCOMPARE(cli_->runsOf("status").size(), statusReads);
    // The next press goes on to the language the link named.
    const QString named = page_->textOf("host-language");
    QVERIFY(page_->click("host-language"));
    const QString now = page_->container().read(proctyl::hostLocaleProvider);
    // This half works from the list and the label and names no language itself, so it also holds
    // for a longer list.
    const proctyl::Language* language = proctyl::findLanguage(now);
    QVERIFY(language);
    QCOMPARE(proctyl::toQString(language->name), named);
    QCOMPARE(page_->textOf("host-language"), offeredLanguageName(now));
}

void TestFooter::setupCardOpensTheLocalSetupPageAndGoesWithAnAdministrator() {
    // The setup card depends on "rootExists": false here, and true in the later answer that takes
    // the card away.
    showWith(
        R"({"installed": true, "running": true, "responding": true, "port": 8080, "rootExists": false})");
    QVERIFY(page_->visibleItem("host-setup-root"));
    QCOMPARE(page_->visibleItem("host-setup-root")->property("title").toString(),
             QStringLiteral("No administrator yet"));
    // The administrator icon in its outlined style.
    QQuickItem* icon =
        testing_support::findShown(page_->visibleItem("host-setup-root-open"), "talvir-icon-glyph");
    QVERIFY(icon);
    // The icon font draws a glyph from its name, so the item's text is the name itself.
    QCOMPARE(icon->property("text").toString(), QStringLiteral("admin_panel_settings"));
    // QFontInfo gives the family really in use, while the QFont would repeat the one asked for; a
    // font that failed to load is noticed this way.
    QCOMPARE(QFontInfo(icon->property("font").value<QFont>()).family(),
             QStringLiteral("Material Icons Outlined"));
    QVERIFY(page_->click("host-setup-root-open"));
    QCOMPARE(*opened_, (QList<QUrl>{QUrl("http://localhost:8080/setup")}));

    // The address card stands below the setup card, and moves up under the status card when the
    // setup card goes.
    QQuickItem* status = page_->visibleItem("status-card");
    QQuickItem* address = page_->visibleItem("address-card");
    QVERIFY(address);
    QVERIFY(testing_support::sceneRect(address).y() >
            testing_support::sceneRect(page_->visibleItem("host-setup-root")).y());
    cli_->alwaysFor["status"] = ScriptedHostCli::result(
        0, R"({"installed": true, "running": true, "responding": true, "rootExists": true})");
    page_->clock().advance(5s);
    QVERIFY(!page_->visibleItem("host-setup-root"));
    address = page_->visibleItem("address-card");
    // Retried because the layout may settle some frames later. The address card's top has to lie
    // 16 below the status card's lower edge: a status card at y 100 with height 200 puts it at
    // 316.
    QTRY_COMPARE(address->mapToScene({0, 0}).y(),
                 status->mapToScene({0, status->height() + 16}).y());
}

void TestFooter::pageOrFolderThatDoesNotOpenIsTold_data() {
    // Each text names the address or folder to open by hand. The folder appears as a person would
    // type it, "/srv/phòng thi/logs", not in the encoded form handed to the opener.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("toast");
    QTest::newRow("create administrator")
        << "en"
        << "host-setup-root-open"
        << "The page for creating the administrator did not open. Open a web browser on this "
           "machine and go to http://localhost:8080/setup";
    QTest::newRow("open on this machine")
        << "en"
        << "address-open"
        << "The exam server's page did not open. Open a web browser on this machine and go to "
           "http://localhost:8080";
    QTest::newRow("user guide") << "en"
                                << "footer-guide"
                                << "The user guide did not open. Open a web browser and go to "
                                   "http://localhost:8080/huong-dan/";
    QTest::newRow("log folder")
        << "en"
        << "footer-logs"
        << QString::fromUtf8(
               "The log folder did not open. Open it in the file manager instead: "
               "/srv/phòng thi/logs");
    // The toast gives the bare mail address, without the "mailto:" that the link itself opens.
    QTest::newRow("support")
        << "en"
        << "footer-support"
        << "No e-mail program opened. Write to support@talvir.example.com from the e-mail you use.";
    QTest::newRow("log folder, vi")
        << "vi"
        << "footer-logs"
        << QString::fromUtf8(
               "Chưa mở được thư mục nhật ký. Hãy mở thư mục này bằng trình quản "
               "lý tệp: /srv/phòng thi/logs");
    QTest::newRow("create administrator, vi")
        << "vi"
        << "host-setup-root-open"
        << QString::fromUtf8(
               "Chưa mở được trang tạo tài khoản quản trị. Hãy mở trình duyệt trên "
               "chính máy này và vào http://localhost:8080/setup");
}

// A page or folder that does not open is told in a toast that names it and says what to try; it
// stays until it is closed.
void TestFooter::pageOrFolderThatDoesNotOpenIsTold() {
    QFETCH(QString, language);
    QFETCH(QString, control);
    QFETCH(QString, toast);
    // Set before the page is shown, so the page comes up in the row's language.
    page_->container().notifier(proctyl::hostLocaleProvider)->set(language);
    // One answer brings out the controls of every row: the setup card, the address card's button,
    // the local guide and the log folder link. The line break inside the raw string is plain white
    // space to JSON.
    showWith(QString::fromUtf8(
        R"({"installed": true, "running": true, "responding": true, "port": 8080,
        "rootExists": false, "logDir": "/srv/phòng thi/logs", "urls": ["http://192.0.2.10:8080/"]})"));
    *openFails_ = true;
    QTRY_VERIFY(page_->visibleItem(control));
    QVERIFY(page_->click(control));
    // The opener was asked once and then threw; a failure must not lead to a second try.
    QCOMPARE(opened_->size(), 1);
    // Waits, as the toast may come up after the click has returned.
    QTRY_COMPARE(page_->textOf("talvir-toast-message"), toast);
    QVERIFY(page_->root()->findChild<QObject*>("talvir-toast-host")->property("lasting").toBool());
}

// Scrolled so that a link is cut by the window's lower edge, its last rows of pixels still take
// the click: nothing lies over the bottom of the window.
void TestFooter::linkAtTheWindowsLowerEdgeTakesItsClick_data() {
    // The number of pixel rows of the link left above the window's lower edge.
    QTest::addColumn<int>("rowsShown");
    QTest::newRow("half of it") << 20;
    QTest::newRow("its last 8 rows") << 8;
    QTest::newRow("its last 2 rows") << 2;
}

void TestFooter::linkAtTheWindowsLowerEdgeTakesItsClick() {
    QFETCH(int, rowsShown);
    cli_->alwaysFor["status"] =
        ScriptedHostCli::result(0, R"({"installed": true, "running": true, "responding": true})");
    // The height of 820 is used in the sums below; change them together.
    QVERIFY(page_->show("ProctylHostApp.qml", {760, 820}));
    QQuickItem* link = page_->visibleItem("footer-guide");
    QVERIFY(link);
    auto* flickable =
        page_->visibleItem("host-scroll")->property("contentItem").value<QQuickItem*>();
    QVERIFY(flickable);
    const qreal top = testing_support::sceneRect(link).top();
    // Scrolls by the distance between where the link is and where it should be. For 8 rows its top
    // belongs at 820 - 8 = 812; if it is at 900, contentY grows by 88 and the link moves up to
    // 812.
    flickable->setProperty("contentY",
                           flickable->property("contentY").toReal() + top - (820 - rowsShown));
    // Proves that the scroll arrived where it was sent; otherwise the click could hit the link at
    // an easier spot.
    QCOMPARE(testing_support::sceneRect(link).top(), qreal(820 - rowsShown));
    // Rows count from 0, so 819 is the window's last one.
    const QPoint lowest(qRound(testing_support::sceneRect(link).center().x()), 819);
    QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, lowest);
    QCOMPARE(opened_->size(), 1);
    // The status names no port here, and the address is built with 8080.
    QCOMPARE(opened_->first().toString(), QStringLiteral("http://localhost:8080/huong-dan/"));
}

// Needs a GUI application, unlike tests of plain logic, because the page is shown and clicked in a
// window.
QTEST_MAIN(TestFooter)
