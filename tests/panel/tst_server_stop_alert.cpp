/*
 * Checks the rules of the server stop alert and the server down banner as plain function calls,
 * without a page or a running clock. Data rows name server states and command phases by enum;
 * read() and decision() turn these into the statuses and millisecond times the functions take. The
 * current time is fixed by constants, so expected times and the 10 s limits are exact. The texts
 * are checked apart from the decisions, per language.
 */
#include "tst_server_stop_alert.h"

#include <QTest>

#include "app/l10n/host_l10n.h"
#include "app/panel/server_down_banner.h"
#include "app/panel/server_stop_alert.h"

using proctyl::HostStatus;
using proctyl::ServerStopAlert;
using proctyl::ServerStopAlertInput;
using Kind = proctyl::ServerStopAlert::Kind;

namespace {

// What one status read can find. The first four become a HostStatus with different flags, the last
// one becomes no status.
enum class Server { Answering, NotResponding, NotRunning, NotInstalled, ReadFailed };

// Builds the flags from the state: NotResponding gives installed and running but not responding,
// while NotInstalled leaves all three false.
std::optional<HostStatus> read(Server server) {
    HostStatus status;
    status.installed = server != Server::NotInstalled;
    status.running = server == Server::Answering || server == Server::NotResponding;
    status.responding = server == Server::Answering;
    // A failed read is an empty optional, not a status with false flags, so it cannot be mistaken
    // for a server that is down.
    if (server == Server::ReadFailed)
        return std::nullopt;
    return status;
}

// Differs from now on purpose of the rows: 10:42 in a result means the time was kept, 10:44:30
// means it was stamped by this read.
const QTime stopTime(10, 42);
const QTime now(10, 44, 30);
// The moment of the read on the millisecond clock. Ages are written as offsets from it, so kNowMs
// - 9'999 is 990'001, just inside the 10 s limit.
constexpr qint64 kNowMs = 1'000'000;

// sinceMs stays 0 for both stopped kinds; the rows set it only for RunsAgain, whose age decides
// when the note closes.
ServerStopAlert alert(Kind kind, QTime at = stopTime, qint64 sinceMs = 0) {
    return {kind, at, sinceMs};
}

// The panel's commands around the moment of the read.
enum class Commands { None, Running, EndedJustNow, EndedLongAgo };

}  // namespace

// QTest carries column values as QVariant, so these types need a metatype before addColumn and
// QFETCH can use them.
Q_DECLARE_METATYPE(Server)
Q_DECLARE_METATYPE(Commands)
Q_DECLARE_METATYPE(ServerStopAlert)

void TestServerStopAlert::decision_data() {
    QTest::addColumn<ServerStopAlert>("shown");
    QTest::addColumn<Server>("previous");
    QTest::addColumn<Server>("latest");
    QTest::addColumn<Commands>("commands");
    QTest::addColumn<ServerStopAlert>("expected");

    const ServerStopAlert none;
    const ServerStopAlert stoppedNow = alert(Kind::Stopped, now);
    const ServerStopAlert stopped = alert(Kind::Stopped);
    const ServerStopAlert stoppedAnswering = alert(Kind::StoppedAnswering);
    // A fresh note carries both clocks: the wall time for its text and kNowMs for counting its 10
    // s.
    const ServerStopAlert runsAgainNow = alert(Kind::RunsAgain, now, kNowMs);

    // Stops nobody asked for.
    QTest::newRow("answering, then not running")
        << none << Server::Answering << Server::NotRunning << Commands::None << stoppedNow;
    QTest::newRow("answering, then running without responding")
        << none << Server::Answering << Server::NotResponding << Commands::None
        << alert(Kind::StoppedAnswering, now);
    // A server that is gone altogether gets the Stopped kind; there is no separate kind for it.
    QTest::newRow("answering, then not installed")
        << none << Server::Answering << Server::NotInstalled << Commands::None << stoppedNow;
    // EndedLongAgo is exactly 10'000 ms before the read, so the limit itself already counts as
    // over.
    QTest::newRow("a command long over does not count")
        << none << Server::Answering << Server::NotRunning << Commands::EndedLongAgo << stoppedNow;
    // The new stop replaces the note completely: the time becomes 10:44:30 and sinceMs goes back
    // to 0.
    QTest::newRow("a stop while the note of running again shows")
        << alert(Kind::RunsAgain, QTime(10, 40), kNowMs - 2'000) << Server::Answering
        << Server::NotRunning << Commands::None << stoppedNow;

    // What is not an unexpected stop.
    QTest::newRow("a command of the panel runs")
        << none << Server::Answering << Server::NotRunning << Commands::Running << none;
    // The command ended 9'999 ms before the read, one millisecond short of the limit, so the stop
    // is still put down to it.
    QTest::newRow("a command of the panel ended a moment ago")
        << none << Server::Answering << Server::NotRunning << Commands::EndedJustNow << none;
    QTest::newRow("a failed read")
        << none << Server::Answering << Server::ReadFailed << Commands::None << none;
    // Without a previous status nobody knows that the server was answering, and an alert needs
    // that change from answering to down.
    QTest::newRow("after a failed read, or at the first read")
        << none << Server::ReadFailed << Server::NotRunning << Commands::None << none;
    QTest::newRow("not answering before either")
        << none << Server::NotResponding << Server::NotRunning << Commands::None << none;
    QTest::newRow("still answering")
        << none << Server::Answering << Server::Answering << Commands::None << none;

    // While the alert shows.
    QTest::newRow("still down: the time of the stop stays")
        << stopped << Server::NotRunning << Server::NotRunning << Commands::None << stopped;
    // Only the kind changes. The time stays 10:42, because the outage began then and not at this
    // read.
    QTest::newRow("from not responding to not running: the wording follows")
        << stoppedAnswering << Server::NotResponding << Server::NotRunning << Commands::None
        << stopped;
    QTest::newRow("a failed read keeps the alert")
        << stopped << Server::NotRunning << Server::ReadFailed << Commands::None << stopped;
    QTest::newRow("answering again by itself")
        << stopped << Server::NotRunning << Server::Answering << Commands::None << runsAgainNow;
    QTest::newRow("answering again by itself after it stopped answering")
        << stoppedAnswering << Server::NotResponding << Server::Answering << Commands::None
        << runsAgainNow;
    // A running command prevents a new alert but does not clear one that already shows.
    QTest::newRow("a start from the panel that has not worked yet keeps the alert")
        << stopped << Server::NotRunning << Server::NotRunning << Commands::Running << stopped;
    // The same recovery as above ends without a note when a command of the panel lies behind it.
    QTest::newRow("started again from the panel")
        << stopped << Server::NotRunning << Server::Answering << Commands::EndedJustNow << none;
    QTest::newRow("restarted from the panel, still running")
        << stoppedAnswering << Server::NotResponding << Server::Answering << Commands::Running
        << none;

    // The note of running again.
    QTest::newRow("the note stays for its 10 s")
        << alert(Kind::RunsAgain, QTime(10, 44), kNowMs - 9'999) << Server::Answering
        << Server::Answering << Commands::None
        << alert(Kind::RunsAgain, QTime(10, 44), kNowMs - 9'999);
    QTest::newRow("the note closes after 10 s")
        << alert(Kind::RunsAgain, QTime(10, 44), kNowMs - 10'000) << Server::Answering
        << Server::Answering << Commands::None << none;
    // The note's age is checked even when there is no status to read, so it closes on time without
    // a successful read.
    QTest::newRow("the note closes after 10 s on a tick of the clock")
        << alert(Kind::RunsAgain, QTime(10, 44), kNowMs - 10'000) << Server::Answering
        << Server::ReadFailed << Commands::None << none;
    // The note is only 3 s old, but the server it speaks of is down again, so it goes before its
    // time.
    QTest::newRow("stopped from the panel while the note shows")
        << alert(Kind::RunsAgain, QTime(10, 44), kNowMs - 3'000) << Server::Answering
        << Server::NotRunning << Commands::EndedJustNow << none;
}

void TestServerStopAlert::decision() {
    QFETCH(ServerStopAlert, shown);
    QFETCH(Server, previous);
    QFETCH(Server, latest);
    QFETCH(Commands, commands);
    QFETCH(ServerStopAlert, expected);

    // For None and Running, commandEndedMs keeps its default; a row sets either a running command
    // or an ended one, not both.
    ServerStopAlertInput input;
    input.shown = shown;
    input.previous = read(previous);
    input.latest = read(latest);
    input.commandRunning = commands == Commands::Running;
    if (commands == Commands::EndedJustNow)
        input.commandEndedMs = kNowMs - 9'999;
    if (commands == Commands::EndedLongAgo)
        input.commandEndedMs = kNowMs - 10'000;
    input.nowMs = kNowMs;
    input.localNow = now;

    const ServerStopAlert decided = proctyl::decideServerStopAlert(input);
    // Compared field by field, so a failure tells whether the kind, the wall time or the
    // millisecond time is wrong.
    QCOMPARE(decided.kind, expected.kind);
    QCOMPARE(decided.at, expected.at);
    QCOMPARE(decided.sinceMs, expected.sinceMs);
}

void TestServerStopAlert::texts_data() {
    // The const char* values in the rows below are read as UTF-8 because the columns are QString,
    // which the Vietnamese texts rely on.
    QTest::addColumn<QString>("language");
    QTest::addColumn<ServerStopAlert>("shown");
    QTest::addColumn<QString>("text");

    QTest::newRow("stopped, en")
        << "en" << alert(Kind::Stopped, QTime(10, 42))
        << "The exam server stopped at 10:42. Exam machines cannot connect until it runs again.";
    QTest::newRow("stopped, vi")
        << "vi" << alert(Kind::Stopped, QTime(10, 42))
        << "Máy chủ thi đã dừng lúc 10:42. Máy thi không kết nối được cho đến khi máy chủ chạy "
           "lại.";
    QTest::newRow("stopped answering, en")
        << "en" << alert(Kind::StoppedAnswering, QTime(10, 42))
        << "The exam server stopped answering at 10:42. Exam machines cannot connect until it "
           "runs again.";
    QTest::newRow("stopped answering, vi")
        << "vi" << alert(Kind::StoppedAnswering, QTime(10, 42))
        << "Máy chủ thi ngừng phản hồi lúc 10:42. Máy thi không kết nối được cho đến khi máy chủ "
           "chạy lại.";
    QTest::newRow("runs again, en") << "en" << alert(Kind::RunsAgain, QTime(10, 44))
                                    << "The exam server is running again (since 10:44).";
    QTest::newRow("runs again, vi")
        << "vi" << alert(Kind::RunsAgain, QTime(10, 44)) << "Máy chủ thi đã chạy lại (từ 10:44).";
    // 24-hour time with two digits, whatever the machine's locale says.
    QTest::newRow("afternoon, single digits")
        << "en" << alert(Kind::Stopped, QTime(14, 5, 59))
        << "The exam server stopped at 14:05. Exam machines cannot connect until it runs again.";
    // A default alert has no text. QString treats null and empty as equal, so either would pass.
    QTest::newRow("nothing shown") << "en" << ServerStopAlert{} << QString();
}

void TestServerStopAlert::texts() {
    QFETCH(QString, language);
    QFETCH(ServerStopAlert, shown);
    QFETCH(QString, text);
    // The lookup result is dereferenced directly, so the language column may only hold codes that
    // it knows.
    QCOMPARE(proctyl::serverStopAlertText(shown, *proctyl::lookupHostL10n(language)), text);
}

// There is no column for the previous read or the commands: the banner follows from what it shows
// now and the latest read alone.
void TestServerStopAlert::serverDownBanner_data() {
    QTest::addColumn<ServerStopAlert>("shown");
    QTest::addColumn<Server>("latest");
    QTest::addColumn<ServerStopAlert>("expected");
    const ServerStopAlert none;
    QTest::newRow("answering") << none << Server::Answering << none;
    // Nothing showed before, so the banner takes the time of this read, even if the server was
    // never seen answering.
    QTest::newRow("not running") << none << Server::NotRunning << alert(Kind::Stopped, now);
    QTest::newRow("not installed") << none << Server::NotInstalled << alert(Kind::Stopped, now);
    QTest::newRow("not responding")
        << none << Server::NotResponding << alert(Kind::StoppedAnswering, now);
    // Still down: the time of the stop stays, the words follow what the server does.
    QTest::newRow("still down") << alert(Kind::Stopped) << Server::NotRunning
                                << alert(Kind::Stopped);
    QTest::newRow("down another way")
        << alert(Kind::Stopped) << Server::NotResponding << alert(Kind::StoppedAnswering);
    // A failed read says nothing of the server.
    QTest::newRow("failed read, shown")
        << alert(Kind::Stopped) << Server::ReadFailed << alert(Kind::Stopped);
    QTest::newRow("failed read, hidden") << none << Server::ReadFailed << none;
    // The banner goes at once, with no RunsAgain note as the alert has.
    QTest::newRow("answering again") << alert(Kind::StoppedAnswering) << Server::Answering << none;
}

// Unlike the alert over the panel, the banner does not ask whose doing the stop was: whoever
// stopped the server, the exam machines cannot connect.
void TestServerStopAlert::serverDownBanner() {
    QFETCH(ServerStopAlert, shown);
    QFETCH(Server, latest);
    QFETCH(ServerStopAlert, expected);
    QCOMPARE(proctyl::nextServerDownBanner(shown, read(latest), now), expected);
}

// No window or font is needed here, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestServerStopAlert)
