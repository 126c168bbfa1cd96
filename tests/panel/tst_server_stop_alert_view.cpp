/*
 * Drives the whole main page through stops and recoveries of the server and looks at what the
 * person would meet: the alert, its action, the request for attention and the announcement. init()
 * prepares the scripted command line, the recording channels and the wall clock, then show()
 * builds the page on top of them. After that, readAt() changes the scripted status and moves the
 * page's clock to the next refresh. Two clocks are in play: the page's clock drives refreshes and
 * the 10 s limits, the local clock only supplies the time in the texts.
 */
#include "tst_server_stop_alert_view.h"

#include <QTest>
#include <QTimer>

#include "app/host_cli/host_cli_provider.h"
#include "app/platform/platform_holders.h"
#include "proctyl/module.h"
#include "support/language_overrides.h"

using namespace std::chrono_literals;
using testing_support::ScriptedHostCli;

// The native side of the channels as the page meets it: every call is written down and answered.
class RecordingChannels final : public proctyl::MethodChannels {
public:
    // One "channel.method" entry per call, in call order; attentionRequests() counts in it.
    QStringList calls;

    void invoke(const QString& channel, const QString& method, const QJsonValue&,
                std::function<void(proctyl::MethodReply)> reply) override {
        calls << channel + u'.' + method;
        // The answer comes from the event loop, so a caller is never answered inside its own
        // invoke(). The lambda holds a copy of reply, since the parameter is gone by then.
        QTimer::singleShot(0, [reply] {
            proctyl::MethodReply answer;
            answer.kind = proctyl::MethodReply::Kind::Success;
            reply(answer);
        });
    }
};

namespace {

const char* answering =
    R"({"installed": true, "running": true, "responding": true, "rootExists": true})";
// Leads to the alert that says the server stopped; the status after it, running but not
// responding, to the one that says it stopped answering.
const char* notRunning = R"({"installed": true, "running": false, "responding": false})";
const char* notResponding = R"({"installed": true, "running": true, "responding": false})";

const QString stoppedAt1042 = QStringLiteral(
    "The exam server stopped at 10:42. Exam machines cannot connect until it runs again.");

}  // namespace

// Defined here, where RecordingChannels is complete: the unique_ptr member cannot delete a type
// that is only forward-declared.
TestServerStopAlertView::TestServerStopAlertView() = default;
TestServerStopAlertView::~TestServerStopAlertView() = default;

void TestServerStopAlertView::init() {
    cli_ = std::make_shared<ScriptedHostCli>();
    // The checks and the update lookup get fixed, uneventful answers, so the tests differ only in
    // the server's status and the commands.
    cli_->alwaysFor["doctor"] = ScriptedHostCli::result(0, R"({"checks": []})");
    cli_->alwaysFor["update"] = ScriptedHostCli::result(0, R"({"available": false})");
    channels_ = std::make_unique<RecordingChannels>();
    localClock_ = std::make_unique<testing_support::ManualLocalClock>();
}

void TestServerStopAlertView::cleanup() {
    // The page goes first, because it was given a raw pointer to the channels. localClock_ stays
    // until the next init() replaces it, when no page is left.
    page_.reset();
    channels_.reset();
    cli_.reset();
}

void TestServerStopAlertView::show(const char* language, const char* status) {
    // The provider is overridden with a HostCli pointer, so the scripted one is converted to its
    // base first; both share ownership.
    std::shared_ptr<proctyl::HostCli> cli = cli_;
    // The list of overrides is built by a lambda called on the spot, since the fixture takes it in
    // its constructor.
    page_ = std::make_unique<testing_support::QmlViewFixture>([&] {
        auto overrides = testing_support::languageOverrides(QString::fromLatin1(language));
        overrides.push_back(proctyl::hostCliProvider.overrideWithValue(cli));
        overrides.push_back(localClock_->override());
        return overrides;
    }());
    // Set before the page is shown, so its first calls already reach the recorder. channels_ keeps
    // the ownership.
    page_->container().notifier(proctyl::platformChannelsProvider)->set(channels_.get());
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, QString::fromUtf8(status));
    QVERIFY(page_->show("ProctylHostApp.qml"));
    QVERIFY(page_->visibleItem("status-card"));
}

// The server is as `status` says from now on; the next refresh, 5 s later, reads it at
// `localTime`.
void TestServerStopAlertView::readAt(QTime localTime, const char* status) {
    // Status and local time must both be in place before the clock moves, because advancing it is
    // what makes the page read. The local time does not move by itself: reads at 10:42:12 and
    // 10:43:30 are still only 5 s apart for the page.
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, QString::fromUtf8(status));
    localClock_->setTimeOfDay(localTime);
    page_->clock().advance(5s);
}

int TestServerStopAlertView::attentionRequests() const {
    return static_cast<int>(
        channels_->calls.count(QStringLiteral("talvir/window_control.requestAttention")));
}

int TestServerStopAlertView::announcements() {
    QQuickItem* announcement = page_->visibleItem("server-stop-announcement");
    // -1 cannot be a real count, so a missing announcement item fails the comparison recognisably
    // instead of passing for zero.
    return announcement ? announcement->property("announcements").toInt() : -1;
}

void TestServerStopAlertView::aStopBetweenTwoReads_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("action");
    QTest::newRow("stopped, en") << "en" << notRunning << stoppedAt1042 << "Start exam server";
    QTest::newRow("stopped answering, en") << "en" << notResponding
                                           << "The exam server stopped answering at 10:42. Exam "
                                              "machines cannot connect until it runs again."
                                           << "Restart exam server";
    QTest::newRow("stopped, vi") << "vi" << notRunning
                                 << QString::fromUtf8(
                                        "Máy chủ thi đã dừng lúc 10:42. Máy thi không kết nối được "
                                        "cho đến khi máy chủ chạy lại.")
                                 << QString::fromUtf8("Chạy máy chủ thi");
}

void TestServerStopAlertView::aStopBetweenTwoReads() {
    QFETCH(QString, language);
    QFETCH(QString, after);
    QFETCH(QString, text);
    QFETCH(QString, action);
    show(language.toLatin1().constData(), answering);
    QVERIFY(!page_->visibleItem("server-stop-alert"));

    // Kept in a local variable, since the pointer from constData() is used for three reads.
    const QByteArray status = after.toUtf8();
    // The seconds do not show: 10:42:07 appears as 10:42 in the expected text.
    readAt(QTime(10, 42, 7), status.constData());
    QQuickItem* alert = page_->visibleItem("server-stop-alert");
    QVERIFY(alert);
    QCOMPARE(page_->textOf("talvir-alert-message"), text);
    QCOMPARE(page_->visibleItem("talvir-alert-icon")->property("name").toString(),
             QStringLiteral("error_outline"));
    QCOMPARE(page_->textOf("server-stop-alert-action"), action);
    QVERIFY(page_->visibleItem("server-stop-alert-close"));
    // Above the status card.
    QVERIFY(testing_support::sceneRect(alert).bottom() <=
            testing_support::sceneRect(page_->visibleItem("status-card")).top());
    QCOMPARE(attentionRequests(), 1);
    QCOMPARE(announcements(), 1);
    QCOMPARE(page_->visibleItem("server-stop-announcement")->property("text").toString(), text);

    // Still down a read later, and a minute later: the same alert, asked and read out once.
    readAt(QTime(10, 42, 12), status.constData());
    readAt(QTime(10, 43, 30), status.constData());
    QCOMPARE(page_->textOf("talvir-alert-message"), text);
    QCOMPARE(attentionRequests(), 1);
    QCOMPARE(announcements(), 1);
}

void TestServerStopAlertView::runningAgainTurnsToSuccessAndClosesAfter10s() {
    show("en", answering);
    readAt(QTime(10, 42), notResponding);
    // The second read finds the server down another way. The wording follows it, but the time
    // remains 10:42 from the first read.
    readAt(QTime(10, 43), notRunning);
    QCOMPARE(page_->textOf("talvir-alert-message"), stoppedAt1042);

    readAt(QTime(10, 44, 3), answering);
    QVERIFY(page_->visibleItem("server-stop-alert"));
    QCOMPARE(page_->textOf("talvir-alert-message"),
             QStringLiteral("The exam server is running again (since 10:44)."));
    QCOMPARE(page_->visibleItem("talvir-alert-icon")->property("name").toString(),
             QStringLiteral("check_circle_outline"));
    QVERIFY(!page_->visibleItem("server-stop-alert-action"));
    // Good news asks for no attention, so the count stays at the one for the stop.
    QCOMPARE(attentionRequests(), 1);

    // Two refreshes later, 10 s after it showed, it closes by itself; not a moment before.
    page_->clock().advance(9999ms);
    QVERIFY(page_->visibleItem("server-stop-alert"));
    page_->clock().advance(1ms);
    QVERIFY(!page_->visibleItem("server-stop-alert"));
    QCOMPARE(announcements(), 1);

    // A new stop is news again, with the same words.
    readAt(QTime(10, 42), notRunning);
    QCOMPARE(page_->textOf("talvir-alert-message"), stoppedAt1042);
    QCOMPARE(attentionRequests(), 2);
    QCOMPARE(announcements(), 2);
}

void TestServerStopAlertView::noAlertAroundTheCommandsOfThePanel() {
    show("en", answering);
    // A restart whose read-back finds the server down, and the reads after it.
    QVERIFY(page_->click("status-restart"));
    // Set before the restart completes, because its end triggers the read-back at once, without
    // the clock moving.
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, QString::fromUtf8(notRunning));
    cli_->runsOf("restart").at(0)->reply.complete(ScriptedHostCli::result(0));
    QCOMPARE(page_->textOf("status-title"), QStringLiteral("The exam server is not running"));
    readAt(QTime(10, 41), notRunning);
    QVERIFY(!page_->visibleItem("server-stop-alert"));

    // Started from the panel; it goes down again at the read 5 s after the start ended: still
    // the person's doing.
    cli_->scriptedFor["start"] = {ScriptedHostCli::result(0)};
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, QString::fromUtf8(answering));
    QVERIFY(page_->click("status-start"));
    // 5 s after the end of the start is inside the 10 s in which a stop is put down to the
    // command.
    readAt(QTime(10, 42), notRunning);
    QVERIFY(!page_->visibleItem("server-stop-alert"));

    // Up again by itself, and down 10 s and more after the last command: that one is a surprise.
    readAt(QTime(10, 43), answering);
    QVERIFY(!page_->visibleItem("server-stop-alert"));
    // By now the start ended 15 s ago: 5 s each for the read that found it down, the one that
    // found it up, and this one.
    readAt(QTime(10, 44), notRunning);
    QVERIFY(page_->visibleItem("server-stop-alert"));
    QCOMPARE(attentionRequests(), 1);
}

void TestServerStopAlertView::closingItKeepsItClosedUntilTheNextStop() {
    show("en", answering);
    readAt(QTime(10, 42), notRunning);
    QVERIFY(page_->click("server-stop-alert-close"));
    QVERIFY(!page_->visibleItem("server-stop-alert"));
    // The server was already down at the previous read, so there is no new change from answering
    // to down that would raise the alert again.
    readAt(QTime(10, 43), notRunning);
    QVERIFY(!page_->visibleItem("server-stop-alert"));
    // Answering again says nothing after it was closed.
    readAt(QTime(10, 44), answering);
    QVERIFY(!page_->visibleItem("server-stop-alert"));
    QCOMPARE(attentionRequests(), 1);

    // The read at 10:44 found it answering, so this is a new stop with its own time and a second
    // request for attention.
    readAt(QTime(10, 45), notRunning);
    QCOMPARE(
        page_->textOf("talvir-alert-message"),
        QStringLiteral(
            "The exam server stopped at 10:45. Exam machines cannot connect until it runs again."));
    QCOMPARE(attentionRequests(), 2);
}

void TestServerStopAlertView::itsActionIsTheStatusCardsOwn() {
    show("en", answering);
    readAt(QTime(10, 42), notRunning);
    // Already says answering before the click, so that the read-back after the start finds the
    // server up.
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, QString::fromUtf8(answering));
    QVERIFY(page_->click("server-stop-alert-action"));
    // No result is scripted for the start, so the run stays open and the page can be looked at
    // while it is busy.
    const auto starts = cli_->runsOf("start");
    // QCOMPARE wants the same type on both sides, hence the explicit size_t.
    QCOMPARE(starts.size(), std::size_t(1));
    // Busy as the status card is, until the start has ended: neither offers a command.
    QVERIFY(!page_->visibleItem("server-stop-alert-action"));
    QVERIFY(!page_->visibleItem("status-start"));
    QCOMPARE(page_->textOf("status-title"), QString::fromUtf8("Starting the exam server…"));
    // Ending the run reads the status straight away; the checks below need no step of the clock.
    starts.at(0)->reply.complete(ScriptedHostCli::result(0));
    // Started from the panel: the alert goes without a note of running again.
    QCOMPARE(page_->textOf("status-title"), QStringLiteral("The exam server is running"));
    QVERIFY(!page_->visibleItem("server-stop-alert"));
}

// Showing QML items needs a GUI application, unlike the tests of the bare decision.
QTEST_MAIN(TestServerStopAlertView)
