/*
 * Runs the panel's page, or its providers alone, against a simulated tool scripted to fail, and
 * checks what the person is shown. A case starts with a fresh simulator folder; the test writes
 * its scenario, settings or state there first and only then builds the page, whose tool runs work
 * from these files. Results are read from the texts on the page and from the runs recorded in the
 * folder. Page and tool run asynchronously, so a check on something still to come polls with a
 * time limit. Scope guards put back a changed environment or working folder, also when a check
 * fails early.
 */
#include "tst_faults.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "app/host_cli/host_cli_provider.h"
#include "app/host_cli/system_host_cli.h"
#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/machine_holders.h"
#include "app/l10n/locale_controller.h"
#include "state/qt_scheduler.h"
#include "support/language_overrides.h"
#include "support/plain_text_watch.h"

namespace {

// Shared by the rows in which the tool's answer arrives but cannot be used. A missing tool and an
// oversized answer have texts of their own.
const QString failedGeneral = QStringLiteral(
    "Could not read the server status. Try again; if it keeps failing, run the installer again.");

QByteArray tenMegabytes(char fill) {
    return QByteArray(10 * 1024 * 1024, fill);
}

// A bridge that counts the runs that have not come back to their callers: a run stopped by the
// panel's end comes back once the UI thread takes up its end, reported by the thread that reaps
// the tool, and until then it is still left behind.
class CountedCli final : public proctyl::HostCli {
public:
    explicit CountedCli(std::shared_ptr<proctyl::HostCli> bridge) : bridge_(std::move(bridge)) {}

    // Plain runs only, as runElevated() and readUpdateStatus() pass straight through without being
    // counted.
    int runsOut() const { return runsOut_; }

    bool available() const override { return bridge_->available(); }
    QCoro::Task<proctyl::CliResult> run(QStringList arguments, std::stop_token stop) override {
        ++runsOut_;
        // The guard lives in the coroutine's frame, so the count drops whether the run returns,
        // throws or has its frame destroyed. A decrement written after the co_await would miss the
        // last two.
        const auto back = qScopeGuard([this] { --runsOut_; });
        co_return co_await bridge_->run(std::move(arguments), std::move(stop));
    }
    QCoro::Task<proctyl::CliResult> runElevated(QStringList arguments) override {
        return bridge_->runElevated(std::move(arguments));
    }
    QCoro::Task<std::optional<QJsonObject>> readUpdateStatus(QString logDir) const override {
        return bridge_->readUpdateStatus(std::move(logDir));
    }
    [[noreturn]] void relaunchApp() override {
        qFatal("the faults tests never relaunch the panel");
    }

private:
    std::shared_ptr<proctyl::HostCli> bridge_;
    int runsOut_ = 0;
};

}  // namespace

// Qt Test calls this before each data row too, so no scenario and no recorded run carries over
// from one row to the next.
void TestFaults::init() {
    sim_ = std::make_unique<faults::SimFolder>();
}

// Called after the test function has returned. A page local to the test is gone by then, so its
// tool runs were dealt with while their folder and PATH were still in place.
void TestFaults::cleanup() {
    sim_.reset();
}

// Builds and shows the app's page with the caller's overrides and the tool's path. An empty
// toolPath stands for the simulated tool. The result is null when the page could not be shown, so
// callers must check it before use.
std::unique_ptr<faults::FaultPage> TestFaults::page(std::vector<state::Override> overrides,
                                                    const QString& toolPath, QSize size) {
    overrides.push_back(proctyl::hostCliPathProvider.overrideWithValue(
        toolPath.isEmpty() ? QStringLiteral(SIM_TOOL_PATH) : toolPath));
    auto fixture = std::make_unique<faults::FaultPage>(std::move(overrides),
                                                       std::make_shared<state::QtScheduler>());
    if (!fixture->show(QStringLiteral("ProctylHostApp.qml"), size))
        return nullptr;
    return fixture;
}

// A row is one bad answer to the status reading and the description the error card must give for
// it. An empty scenario writes no scenario file.
void TestFaults::statusFaultGivesTheErrorCard_data() {
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<bool>("toolThere");
    QTest::addColumn<QString>("description");
    QTest::newRow("tool missing")
        << QByteArray() << false
        << QStringLiteral(
               "The Talvir Proctyl server component was not found. Run the installer again.");
    // The output stops inside the key "running", so what arrives is an unfinished JSON object.
    QTest::newRow("killed mid output")
        << QByteArray(
               R"({"status": {"stdout": "{\"installed\": true, \"runn", "killAfterStdout": true}})")
        << true << failedGeneral;
    // 17408 times 1024 bytes is 17825792 bytes, which is 17 MB. The row expects the text about
    // size, not the general one.
    QTest::newRow("17 MB, beyond what one run may print")
        << QByteArray(R"({"status": {"stdout": ")" + QByteArray(1024, 'x') +
                      R"(", "stdoutRepeat": 17408}})")
        << true
        << QStringLiteral(
               "Could not read the server status: the server's answer was far too large, so it was "
               "stopped. Try again; if it keeps failing, run the installer again.");
    // 10240 times 1024 bytes is 10 MB, below the limit that the row above exceeds. The general
    // text shows that this answer was turned down for its content and not for its size.
    QTest::newRow("10 MB that is not JSON")
        << QByteArray(R"({"status": {"stdout": ")" + QByteArray(1024, 'x') +
                      R"(", "stdoutRepeat": 10240}})")
        << true << failedGeneral;
    // The bytes ff and fe occur nowhere in valid UTF-8, so this answer fails on its encoding.
    QTest::newRow("invalid UTF-8")
        << QByteArray(R"({"status": {"stdout": "{\"version\": \"", "stdoutHex": "ff fe 22 7d"}})")
        << true << failedGeneral;
    QTest::newRow("JSON that is not an object")
        << QByteArray(R"({"status": {"stdout": "[{\"installed\": true}]"}})") << true
        << failedGeneral;
    // This one parses as a JSON object; only the type is wrong, as "running" holds a string in
    // place of true or false.
    QTest::newRow("key of the wrong type")
        << QByteArray(R"({"status": {"stdout": "{\"installed\": true, \"running\": \"yes\"}"}})")
        << true << failedGeneral;
}

void TestFaults::statusFaultGivesTheErrorCard() {
    QFETCH(QByteArray, scenario);
    QFETCH(bool, toolThere);
    QFETCH(QString, description);
    if (!scenario.isEmpty())
        sim_->writeScenario(scenario);
    // The second path lies in the simulator's folder, where this test creates no such file; that
    // is how the tool goes missing.
    auto shown = page(testing_support::languageOverrides(),
                      toolThere ? QString() : sim_->path(QStringLiteral("bin/talvir-proctyl.exe")));
    QVERIFY(shown);
    QTRY_VERIFY_WITH_TIMEOUT(shown->visibleItem(QStringLiteral("host-failed")), 10000);
    QCOMPARE(shown->textOf(QStringLiteral("host-failed-title")),
             QStringLiteral("Could not read the server status"));
    QCOMPARE(shown->textOf(QStringLiteral("host-failed-description")), description);
    QVERIFY(shown->visibleItem(QStringLiteral("host-try-again")));
    QVERIFY(!shown->visibleItem(QStringLiteral("status-card")));
}

// The other side of the size limit: a large but allowed answer has to reach the parser complete.
// The closing quote and brace come after the padding, so a cut anywhere in those 10 MB would leave
// broken JSON and the title would not appear.
void TestFaults::tenMegabytesOfStatusAreReadWhole() {
    // Valid JSON: the status, then 10 MB of a key the panel does not know.
    sim_->writeScenario(R"({"status": {"stdout": "{\"installed\": true, \"running\": true, )"
                        R"(\"responding\": true, \"version\": \"1.4.2\", \"padding\": \")" +
                        tenMegabytes('a') + R"(\"}"}})");
    auto shown = page(testing_support::languageOverrides());
    QVERIFY(shown);
    QTRY_COMPARE_WITH_TIMEOUT(shown->textOf(QStringLiteral("status-title")),
                              QStringLiteral("The exam server is running"), 15000);
}

// A restart refused for want of rights is tried once more with elevation. The second refusal must
// end in a toast and not in a third run.
void TestFaults::administratorRightsRefusedTwice() {
    // 77 from the plain run and again from the elevated one.
    sim_->writeScenario(R"({"restart": [{"exitCode": 77}, {"exitCode": 77}]})");
    auto shown = page(testing_support::languageOverrides());
    QVERIFY(shown);
    QVERIFY(shown->settled());
    QVERIFY(shown->click(QStringLiteral("status-restart")));
    QTRY_VERIFY_WITH_TIMEOUT(shown->visibleItem(QStringLiteral("talvir-toast")), 10000);
    QCOMPARE(
        shown->textOf(QStringLiteral("talvir-toast-message")),
        QStringLiteral("Restarting the exam server did not work. If you just pressed Cancel at "
                       "the password prompt, "
                       "try again; if it keeps failing, open the log folder and send it to "
                       "support."));
    // Recorded in the order of the runs: restarts[0] is the plain one, restarts[1] the elevated
    // one. The size is compared first because a failed QCOMPARE returns, which keeps the index
    // below in range.
    const QStringList restarts = sim_->calls(QStringLiteral("restart"));
    QCOMPARE(restarts.size(), 2);
    QVERIFY(restarts[1].contains(QStringLiteral("\"elevated\":true")));
    QTRY_VERIFY(shown->visibleItem(QStringLiteral("status-restart"))->isEnabled());
    QCOMPARE(shown->textOf(QStringLiteral("status-title")),
             QStringLiteral("The exam server is running"));
}

// A row's settings go to sim.json and its scenario, unless empty, to scenario.json. versionAfter
// is what the version line must show in the end: 1.5.0 only where the update did install, whatever
// the toast says.
void TestFaults::updateFaultGivesItsToast_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("versionAfter");
    QTest::newRow("75, an exam is open")
        << QByteArray(R"({"examOpen": true})") << QByteArray()
        << QStringLiteral("An exam is open. Updates can only run when no exam is open.")
        << QStringLiteral("1.4.2");
    QTest::newRow("Returned to on standard error")
        << QByteArray(R"({"updateEnd": "returned", "updateStepMs": 100})") << QByteArray()
        << QStringLiteral(
               "The new version failed, so the server returned to the old version. Data is intact.")
        << QStringLiteral("1.4.2");
    // The tool did install; only its report could not be read, and the version line tells.
    QTest::newRow("progress file not an object")
        << QByteArray(R"({"updateStepMs": 100})")
        << QByteArray(R"({"update": {"progressNotObject": true}})")
        << QStringLiteral(
               "It is not known whether the update worked: what the update tool reported could not "
               "be read. Check the version shown here; if it is still the old one, open the log "
               "folder and send it to support.")
        << QStringLiteral("1.5.0");
}

// Accepts the update prompt, which opens without a click, then checks the toast and, apart from
// it, the version the server runs afterwards.
void TestFaults::updateFaultGivesItsToast() {
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, scenario);
    QFETCH(QString, toast);
    QFETCH(QString, versionAfter);
    // Replaces the sim.json from SimFolder's constructor, which names 1.4.2 as the latest version
    // and so offers no update.
    sim_->writeSettings(settings);  // 1.5.0 on offer
    if (!scenario.isEmpty())
        sim_->writeScenario(scenario);
    auto shown = page(testing_support::languageOverrides());
    QVERIFY(shown);
    QTRY_VERIFY_WITH_TIMEOUT(shown->visibleItem(QStringLiteral("update-dialog-confirm")), 10000);
    // A visible dialog may not be laid out yet, and the click needs the button's final position.
    QVERIFY(testing_support::waitForPolish(&shown->view()));
    QVERIFY(shown->click(QStringLiteral("update-dialog-confirm")));
    QTRY_VERIFY_WITH_TIMEOUT(shown->visibleItem(QStringLiteral("talvir-toast")), 15000);
    QCOMPARE(shown->textOf(QStringLiteral("talvir-toast-message")), toast);
    // No installed notice; the version line shows what the server now runs.
    QTRY_COMPARE_WITH_TIMEOUT(shown->textOf(QStringLiteral("update-version")),
                              QStringLiteral("Version %1 (317)").arg(versionAfter), 10000);
    QVERIFY(!shown->visibleItem(QStringLiteral("update-installed")));
    // While the old version still runs, the update has to stay on offer.
    if (versionAfter == u"1.4.2")
        QVERIFY(shown->visibleItem(QStringLiteral("update-start")));
}

void TestFaults::languageWithoutAWritableHome_data() {
    QTest::addColumn<QString>(
        "home");  // "file": HOME names a file; "none": no HOME, no USERPROFILE
    QTest::newRow("home is a file") << QStringLiteral("file");
    QTest::newRow("home folder missing") << QStringLiteral("missing");
    QTest::newRow("no HOME and no USERPROFILE") << QStringLiteral("none");
    // "home" from the working folder, where the panel was started: no home folder at all.
    QTest::newRow("relative HOME") << QStringLiteral("relative");
}

// Switches the language when there is no home folder to keep the choice in. The switch must still
// work for this run, raise no toast and leave no language file behind.
void TestFaults::languageWithoutAWritableHome() {
    QFETCH(QString, home);
    const QByteArray savedHome = qgetenv("HOME");
    const bool hadUserProfile = qEnvironmentVariableIsSet("USERPROFILE");
    const QByteArray savedUserProfile = qgetenv("USERPROFILE");
    // Set up before the first change, so it also runs when a check returns early. USERPROFILE is
    // put back only if it was there before; otherwise an unset variable would come back as an
    // empty one.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", savedHome);
        if (hadUserProfile)
            qputenv("USERPROFILE", savedUserProfile);
    });
    const QString homePath = sim_->path(QStringLiteral("home"));
    // Cleared for all rows, so that the machine's own value plays no part in the result.
    qunsetenv("USERPROFILE");
    // Takes the current folder by value now, before the relative row changes it. The page is
    // declared further down and so is destroyed first, while the changed surroundings still hold.
    const auto back = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    if (home == u"none") {
        qunsetenv("HOME");
    } else if (home == u"relative") {
        // This folder exists and can be written to, so a language file turning up in it would show
        // that the relative HOME had been followed.
        QVERIFY(QDir().mkpath(homePath));
        QVERIFY(QDir::setCurrent(sim_->path(QString())));
        qputenv("HOME", "home");
    } else {
        // In the "missing" row nothing is created at homePath, and HOME names a path that is not
        // there.
        if (home == u"file")
            sim_->write(QStringLiteral("home"), "not a folder");
        qputenv("HOME", homePath.toUtf8());
    }

    // The real language file; only the system's language is fixed.
    auto shown = page({proctyl::hostLocaleProvider.overrideWith([] {
                          return std::make_shared<proctyl::HostLocaleController>(
                              [] { return QStringLiteral("en"); });
                      })},
                      {}, {760, 1600});
    QVERIFY(shown);
    QVERIFY(shown->settled());
    QCOMPARE(shown->textOf(QStringLiteral("status-title")),
             QStringLiteral("The exam server is running"));
    QVERIFY(shown->click(QStringLiteral("host-language")));
    // The choice holds for this run: the page and the tool's next runs speak Vietnamese.
    QTRY_COMPARE(shown->textOf(QStringLiteral("status-title")),
                 QString::fromUtf8("Máy chủ thi đang chạy"));
    QCOMPARE(shown->textOf(QStringLiteral("host-language")),
             testing_support::offeredLanguageName(QStringLiteral("vi")));
    // Looks at the language recorded with the tool's runs, which the page's own texts cannot
    // prove.
    QTRY_VERIFY_WITH_TIMEOUT(!sim_->callsIn(QStringLiteral("vi")).isEmpty(), 10000);
    QVERIFY(!shown->visibleItem(QStringLiteral("talvir-toast")));
    // In the relative row this is the very path that "home" leads to from the working folder.
    QVERIFY(!QFile::exists(homePath + QStringLiteral("/.talvir-proctyl-lang")));
    QVERIFY(!QFile::exists(QDir::currentPath() + QStringLiteral("/.talvir-proctyl-lang")));
}

// The panel closed while the tool hangs on every reading: no run of it is left behind, neither
// the tool nor the run waiting for it.
void TestFaults::closingThePanelEndsHungReadings() {
    // 600000 ms is ten minutes, far longer than the waits below, so a run that ends during this
    // test was stopped and did not finish by itself.
    sim_->writeScenario(R"({"status": {"delayMs": 600000}, "doctor": {"delayMs": 600000},
                            "update --check": {"delayMs": 600000}})");
    // The test keeps its own share of the bridge, so runsOut() can still be read after the
    // container has gone.
    const auto cli = std::make_shared<CountedCli>(std::make_shared<proctyl::SystemHostCli>(
        QStringLiteral(SIM_TOOL_PATH), [] { return QStringLiteral("en"); }));
    // No page is needed here: the container holds the providers that start the readings, and
    // destroying it stands for closing the panel.
    auto container = std::make_unique<state::Container>(
        std::make_shared<state::QtScheduler>(),
        testing_support::withEnglish(
            {proctyl::hostCliProvider.overrideWithValue(std::shared_ptr<proctyl::HostCli>(cli))}));
    const auto status = container->listen(proctyl::hostStatusProvider, [] {});
    const auto doctor = container->listen(proctyl::hostDoctorProvider, [] {});
    const auto update = container->listen(proctyl::hostUpdateProvider, [] {});
    const QStringList readings{"status --json", "doctor --json", "update --check --json"};
    // Counts live processes, not recorded runs: runningTools() leaves out a run whose process has
    // ended, even if it is still a zombie.
    const auto running = [&] {
        int count = 0;
        for (const QString& reading : readings) count += int(sim_->runningTools(reading).size());
        return count;
    };
    QTRY_COMPARE_WITH_TIMEOUT(running(), 3, 10000);

    // Shows that the counter sees the same three runs; without this, a count of 0 at the end would
    // prove nothing.
    QCOMPARE(cli->runsOut(), 3);

    container.reset();
    // Three stages of the end, each checked by itself: no tool is running, no child is left
    // unreaped (childProcesses() includes zombies, running() does not), and no coroutine is still
    // waiting for a result.
    QTRY_COMPARE_WITH_TIMEOUT(running(), 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(faults::childProcesses().isEmpty(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(cli->runsOut(), 0, 10000);
}

// A restart whose tool prints without end is stopped at what one run may print: its own toast,
// the tool gone, and the card still showing the server.
void TestFaults::commandThatNeverStopsPrinting() {
    // 1024 bytes repeated 1000000000 times is about 1 TB, far more than can be printed within the
    // waits below, so the run ends only by being stopped.
    sim_->writeScenario(R"({"restart": {"stdout": ")" + QByteArray(1024, 'x') +
                        R"(", "stdoutRepeat": 1000000000}})");
    auto shown = page(testing_support::languageOverrides());
    QVERIFY(shown);
    QVERIFY(shown->settled());
    QVERIFY(shown->click(QStringLiteral("status-restart")));
    QTRY_VERIFY_WITH_TIMEOUT(shown->visibleItem(QStringLiteral("talvir-toast")), 15000);
    QCOMPARE(shown->textOf(QStringLiteral("talvir-toast-message")),
             QStringLiteral("The server's answer was far too large, so it was stopped before it "
                            "finished. Check the server's state shown here; if this keeps "
                            "happening, open the log folder and send it to support."));
    // The toast does not prove that the process has gone, so its end is waited for separately.
    QTRY_VERIFY_WITH_TIMEOUT(sim_->runningTools(QStringLiteral("restart")).isEmpty(), 10000);
    QTRY_VERIFY(shown->visibleItem(QStringLiteral("status-restart"))->isEnabled());
    QCOMPARE(shown->textOf(QStringLiteral("status-title")),
             QStringLiteral("The exam server is running"));
}

// Markup in what the tool prints (the version and build of the status, and so the update
// prompt's versions) is shown as its characters, and the image it names is never fetched.
void TestFaults::markupInTheToolsTextIsShownAsItIs() {
    // Declared before the page, so it is already listening when the first text is shown and it
    // outlives the page.
    testing_support::PlainTextWatch watch;
    QVERIFY(watch.listening());
    // The name "x" is what the watch is asked about at the end, to tell whether this image was
    // requested.
    const QString markup = watch.markup(QStringLiteral("x"));
    QJsonObject state{{"installed", true}, {"running", true},    {"responding", true},
                      {"autostart", true}, {"rootExists", true}, {"version", markup},
                      {"build", markup},   {"port", 8080}};
    // sim.json still names 1.4.2 as the latest version. The installed version is now the markup,
    // which differs from it, so the update prompt opens and has to show the markup as well.
    sim_->write(QStringLiteral("state.json"), QJsonDocument(state).toJson());
    auto shown = page(testing_support::languageOverrides(), {}, {760, 1600});
    QVERIFY(shown);
    QTRY_VERIFY_WITH_TIMEOUT(shown->visibleItem(QStringLiteral("update-dialog-versions")), 10000);
    QVERIFY(testing_support::waitForPolish(&shown->view()));
    // arg() fills both places of %1 in the first text, since the state gives the same markup as
    // version and as build.
    const QList<std::pair<QString, QString>> texts{
        {QStringLiteral("update-version"), QStringLiteral("Version %1 (%1)").arg(markup)},
        {QStringLiteral("update-dialog-versions"),
         QString::fromUtf8("Current version %1 → new version 1.4.2").arg(markup)}};
    for (const auto& [name, text] : texts) {
        QQuickItem* item = shown->visibleItem(name);
        QVERIFY2(item, qPrintable(name));
        // The text property holds the raw characters even when an item renders them as rich text,
        // so this comparison alone would not notice. The check after it looks at how the text is
        // really shown.
        QCOMPARE(item->property("text").toString(), text);
        QVERIFY2(testing_support::showsAsPlainText(*shown->view().engine(), item, text),
                 qPrintable(name + " is not as wide as its characters"));
    }
    QVERIFY(watch.fetchedAfterTheTextsShown(*shown->view().engine(), shown->view().contentItem()));
    QVERIFY2(!watch.requested(QStringLiteral("x")), "the panel fetched an image named by the tool");
}

// The language file is read before the window shows. A pipe in its place kept the window from
// ever showing, with no tool run; a link to a device filled the memory. Neither is a language
// file: the system's language applies, a switch works for the run, and the place is left as it was.
void TestFaults::languageFileThatIsNoFile_data() {
    // Either the word "pipe" or the path that the link is to point to.
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << QStringLiteral("pipe");
    QTest::newRow("a link to a device") << QStringLiteral("/dev/zero");
}

void TestFaults::languageFileThatIsNoFile() {
    QFETCH(QString, kind);
    const QByteArray savedHome = qgetenv("HOME");
    const bool hadUserProfile = qEnvironmentVariableIsSet("USERPROFILE");
    const QByteArray savedUserProfile = qgetenv("USERPROFILE");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", savedHome);
        if (hadUserProfile)
            qputenv("USERPROFILE", savedUserProfile);
    });
    const QString homePath = sim_->path(QStringLiteral("home"));
    // Here the home folder is a real one that can be written to, so the entry in the language
    // file's place is the only thing out of the ordinary.
    QVERIFY(QDir().mkpath(homePath));
    const QString place = homePath + QStringLiteral("/.talvir-proctyl-lang");
    // Nobody opens the pipe for writing, so an ordinary blocking open for reading would wait
    // without end. The device never reaches an end of file, so reading it whole would never
    // finish.
    if (kind == u"pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(place).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(kind, place));
    qputenv("HOME", homePath.toUtf8());
    qunsetenv("USERPROFILE");

    auto shown = page({proctyl::hostLocaleProvider.overrideWith([] {
                          return std::make_shared<proctyl::HostLocaleController>(
                              [] { return QStringLiteral("en"); });
                      })},
                      {}, {760, 1600});
    QVERIFY(shown);
    QVERIFY(shown->settled());
    QCOMPARE(shown->textOf(QStringLiteral("status-title")),
             QStringLiteral("The exam server is running"));
    QVERIFY(shown->click(QStringLiteral("host-language")));
    QTRY_COMPARE(shown->textOf(QStringLiteral("status-title")),
                 QString::fromUtf8("Máy chủ thi đang chạy"));
    // isFile() follows a link, so it is false both for the pipe and for the device behind the
    // link, and would be true if the switch had saved a regular file there. isSymLink() looks at
    // the entry itself and tells that the link was not replaced.
    const QFileInfo after(place);
    QVERIFY(!after.isFile());
    QCOMPARE(after.isSymLink(), kind != u"pipe");
}

// A status without a log folder names no progress file: a stale one saying "done" in the working
// folder made a failed update show as installed. The status read after the command tells.
void TestFaults::progressFileInTheCurrentFolderIsNotRead() {
    // Newer than the 1.4.2 in the state below, so the update prompt opens.
    sim_->writeSettings(R"({"latest": "1.5.0"})");
    // The tool ends at once, successfully, having installed nothing.
    sim_->writeScenario(R"({"update": {"exitCode": 0}})");
    // None of these keys names a log folder, which is the condition this test depends on.
    const QJsonObject state{{"installed", true}, {"running", true},    {"responding", true},
                            {"autostart", true}, {"rootExists", true}, {"version", "1.4.2"},
                            {"build", "317"},    {"port", 8080}};
    sim_->write(QStringLiteral("state.json"), QJsonDocument(state).toJson());
    QTemporaryDir working;
    // The bare name is what a progress path with an empty folder part would come down to, and it
    // would then be looked up in the working folder.
    QFile stale(working.filePath(QStringLiteral("update-status.json")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(R"({"state": "done"})");
    // Closing flushes the buffered text, so a mistaken read would find the complete "done".
    stale.close();
    // Declared after the temporary folder, so the process has left that folder before it is
    // removed.
    const auto back = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    QVERIFY(QDir::setCurrent(working.path()));

    auto shown = page(testing_support::languageOverrides());
    QVERIFY(shown);
    QTRY_VERIFY_WITH_TIMEOUT(shown->visibleItem(QStringLiteral("update-dialog-confirm")), 10000);
    QVERIFY(testing_support::waitForPolish(&shown->view()));
    QVERIFY(shown->click(QStringLiteral("update-dialog-confirm")));
    QTRY_VERIFY_WITH_TIMEOUT(shown->visibleItem(QStringLiteral("talvir-toast")), 15000);
    // Exit code 0 is not enough to count as success: the version read afterwards is still 1.4.2,
    // so the panel says that the update did not run.
    QCOMPARE(shown->textOf(QStringLiteral("talvir-toast-message")),
             QStringLiteral(
                 "The update did not run; the server stays on the old version. Try again later."));
    QVERIFY(!shown->visibleItem(QStringLiteral("update-installed")));
    QTRY_COMPARE(shown->textOf(QStringLiteral("update-version")),
                 QStringLiteral("Version 1.4.2 (317)"));
}

// A "powershell" left in the working folder (a Downloads folder on PATH as "."): the elevated
// restart goes through the stand-in in its absolute folder, and the planted one never runs.
void TestFaults::plantedPowerShellNeverRuns() {
    // The plain restart is refused and the elevated one succeeds, so a good outcome here is two
    // recorded runs and no toast.
    sim_->writeScenario(R"({"restart": {"needsAdmin": true}})");
    const QString downloads = sim_->path(QStringLiteral("Downloads"));
    QVERIFY(QDir().mkpath(downloads));
    const QString planted = downloads + QStringLiteral("/powershell");
    {
        // The block closes the file before it is made executable, so the script is complete on
        // disk by the time anything could start it.
        QFile program(planted);
        QVERIFY(program.open(QIODevice::WriteOnly));
        // $0 is the path the script was started by, so a run would leave "powershell.ran" beside
        // it for the last check to find.
        program.write("#!/bin/sh\ntouch \"$0.ran\"\nexit 0\n");
    }
    QVERIFY(QFile::setPermissions(planted, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray savedPath = qgetenv("PATH");
    // Puts back the PATH that SimFolder set up, not the one from before the case; SimFolder
    // restores that one itself when it is destroyed.
    const auto back = qScopeGuard([&savedPath, before = QDir::currentPath()] {
        qputenv("PATH", savedPath);
        QDir::setCurrent(before);
    });
    qputenv("PATH", ".:" + savedPath);
    QVERIFY(QDir::setCurrent(downloads));

    auto shown = page(testing_support::languageOverrides());
    QVERIFY(shown);
    QVERIFY(shown->settled());
    QVERIFY(shown->click(QStringLiteral("status-restart")));
    // Waits for the second recorded run, which also makes sure that index 1 exists for the check
    // that follows.
    QTRY_VERIFY_WITH_TIMEOUT(sim_->calls(QStringLiteral("restart")).size() == 2, 10000);
    QVERIFY(
        sim_->calls(QStringLiteral("restart"))[1].contains(QStringLiteral("\"elevated\":true")));
    // The card offers the restart again once the command has ended (it hides it meanwhile).
    QTRY_VERIFY([&] {
        // The result is null while the button is hidden, so the pointer is tested before
        // isEnabled() is called on it.
        QQuickItem* restart = shown->visibleItem(QStringLiteral("status-restart"));
        return restart && restart->isEnabled();
    }());
    QVERIFY(!shown->visibleItem(QStringLiteral("talvir-toast")));
    // Checked only after the command has ended, when a planted program started on the way would
    // already have left its mark.
    QVERIFY2(!QFile::exists(planted + QStringLiteral(".ran")), "the planted powershell ran");
}

QTEST_MAIN(TestFaults)
