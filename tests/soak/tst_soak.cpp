#include "tst_soak.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTest>
#include <QThreadPool>
#include <chrono>
#include <vector>

#include "app/host_cli/host_cli_provider.h"
#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/machine_holders.h"
#include "app/l10n/l10n_providers.h"
#include "components/toast_host.h"
#include "support/language_overrides.h"

using namespace std::chrono_literals;

namespace {

const QString simTool = QStringLiteral(SIM_TOOL_PATH);
constexpr int refreshes = 720;  // an hour of 5-second refreshes
constexpr int realStatusEvery = 24;

const QString running = QStringLiteral("The exam server is running");
const QString stopped = QStringLiteral("The exam server is not running");

int openFileHandles() {
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

// Every child of every thread of this process, zombies included.
QStringList childProcesses() {
    QStringList pids;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (children.open(QIODevice::ReadOnly))
            pids += QString::fromLatin1(children.readAll()).split(u' ', Qt::SkipEmptyParts);
    }
    return pids;
}

// The toasts' clock on the page's manual clock, so the hour sees every toast go.
class SchedulerToastClock final : public talvir::ui::TalvirToastClock {
public:
    explicit SchedulerToastClock(std::weak_ptr<state::Scheduler> scheduler)
        : scheduler_(std::move(scheduler)) {}
    void start(std::chrono::milliseconds delay, std::function<void()> onTimeout) override {
        timer_.reset();
        if (auto scheduler = scheduler_.lock())
            timer_ = state::ScopedTimer(
                scheduler_, scheduler->start(delay, state::Duration::zero(), std::move(onTimeout)));
    }
    void stop() override { timer_.reset(); }

private:
    std::weak_ptr<state::Scheduler> scheduler_;
    state::ScopedTimer timer_;
};

// The window's objects by class and name, in order. Attached objects (accessibility and the like)
// are left out: each is made once for its owner the first time it is read.
QStringList windowObjects(const QQuickView& view) {
    QStringList objects;
    for (const QObject* object : view.findChildren<QObject*>()) {
        const QString type = QString::fromLatin1(object->metaObject()->className());
        if (!type.contains(QLatin1String("Attached")))
            objects << type + u' ' + object->objectName();
    }
    objects.sort();
    return objects;
}

// The holders with live state in the page's container.
QStringList liveHolders(state::Container& container) {
    const std::vector<std::pair<const state::ProviderBase*, const char*>> holders{
        {&proctyl::hostStatusProvider, "status"},
        {&proctyl::hostDoctorProvider, "machine checks"},
        {&proctyl::hostUpdateProvider, "update check"},
        {&proctyl::hostUpdateAskedProvider, "version asked about"},
        {&proctyl::hostL10nProvider, "texts"}};
    QStringList live;
    for (const auto& [holder, name] : holders)
        if (container.exists(*holder))
            live << QLatin1String(name);
    return live;
}

QByteArray settings(const char* updateEnd, const char* latest) {
    return QStringLiteral(
               R"({"commandMs": 10, "updateStepMs": 300, "updateEnd": "%1", "latest": "%2"})")
        .arg(QLatin1String(updateEnd), QLatin1String(latest))
        .toUtf8();
}

}  // namespace

void TestSoak::init() {
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    qputenv("TALVIR_SIM_ROOT", root_->path().toUtf8());
    qunsetenv("TALVIR_SIM_SCENARIO");
    savedPath_ = qgetenv("PATH");
    qputenv("PATH", QByteArray(STAND_IN_BIN_DIR) + ':' + savedPath_);
    writeFile("sim.json", settings("rolledBack", "1.4.2"));
    // Qt's image drawing spreads its work over the global thread pool, whose idle threads each
    // keep an event-dispatcher handle open until they expire, 30 s later by default. They expire
    // at once here, so the handles counted are the panel's own.
    QThreadPool::globalInstance()->setExpiryTimeout(0);
    tool_ = std::make_shared<soak::SoakTool>(simTool, realStatusEvery);
    std::shared_ptr<proctyl::HostCli> cli = tool_;
    page_ = std::make_unique<testing_support::QmlViewFixture>(
        testing_support::withEnglish({proctyl::hostCliProvider.overrideWithValue(cli)}));
}

void TestSoak::cleanup() {
    page_.reset();
    tool_.reset();
    qputenv("PATH", savedPath_);
    root_.reset();
}

void TestSoak::writeFile(const QString& name, const QByteArray& content) {
    QFile file(root_->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// Lets the real runs end and what they queued happen: three turns of the event loop in a row
// without a run in flight.
bool TestSoak::settle() {
    for (int quiet = 0; quiet < 3;) {
        if (!QTest::qWaitFor([this] { return tool_->idle(); }, 30000))
            return false;
        QCoreApplication::processEvents();
        quiet = tool_->idle() ? quiet + 1 : 0;
    }
    return true;
}

// The page is up: the cards below the status card are built (a frame after it), the machine checks
// and the update check they start have ended, and what those ends queued has happened. Counts taken
// before that moment would include the readings' limit timers and pipes, or not, by chance.
bool TestSoak::pageIsUp() {
    state::Container& container = page_->container();
    const auto ended = [&container](const auto& holder) {
        return container.exists(holder) && !container.read(holder).isLoading();
    };
    const bool up = QTest::qWaitFor(
        [&] {
            return page_->visibleItem(QStringLiteral("main-card")) &&
                   ended(proctyl::hostDoctorProvider) && ended(proctyl::hostUpdateProvider);
        },
        30000);
    if (!up)
        qWarning() << "the page's cards or their first readings did not end";
    return up && settle();
}

bool TestSoak::clickWhenShown(const QString& objectName) {
    if (QTest::qWaitFor([&] { return page_->visibleItem(objectName) != nullptr; }, 5000) &&
        page_->click(objectName))
        return true;
    qWarning() << "could not click" << objectName;
    return false;
}

bool TestSoak::titleIs(const QString& title) {
    const QString shown = page_->textOf(QStringLiteral("status-title"));
    if (shown != title)
        qWarning() << "status title:" << shown;
    return shown == title;
}

// The command of one slot, in turn: stop through the menu and its dialog, start, and a restart
// that the tool first refuses with 77 and then runs elevated through the stand-in PowerShell.
bool TestSoak::command(int slot) {
    switch (slot % 3) {
        case 0:
            if (!clickWhenShown("status-more") || !clickWhenShown("status-stop") ||
                !clickWhenShown("stop-dialog-confirm") || !settle())
                return false;
            return titleIs(stopped);
        case 1:
            if (!clickWhenShown("status-start") || !settle())
                return false;
            return titleIs(running);
        default:
            // A scenario of other content each time, so its answers start over.
            writeFile("scenario.json",
                      QStringLiteral(R"({"restart": [{"exitCode": 77, "stderr": "slot %1"}]})")
                          .arg(slot)
                          .toUtf8());
            if (!clickWhenShown("status-restart") || !settle())
                return false;
            return titleIs(running);
    }
}

// One update run from the confirmation opened by `startButton` (or by the section itself when
// that is empty). While the real update runs, the clock moves a second at a time, so the progress
// line reads the progress file the simulator writes.
bool TestSoak::update(const QString& startButton) {
    if (!startButton.isEmpty() && !clickWhenShown(startButton))
        return false;
    if (!settle() || !clickWhenShown("update-dialog-confirm"))
        return false;
    while (tool_->updating()) {
        page_->clock().advance(1s);
        if (QTest::qWaitFor([this] { return !tool_->updating(); }, 200))
            break;
    }
    return settle() && !page_->visibleItem("update-progress");
}

void TestSoak::anHourLeavesNothingBehind() {
    QVERIFY(childProcesses().isEmpty());
    QVERIFY(page_->show("ProctylHostApp.qml", {760, 1600}));
    auto* toasts = page_->root()->findChild<talvir::ui::TalvirToastHostBase*>();
    QVERIFY(toasts);
    toasts->setClock(std::make_unique<SchedulerToastClock>(page_->clockHandle()));
    int toastCount = 0;
    connect(toasts, &talvir::ui::TalvirToastHostBase::toastShown, this,
            [&toastCount] { ++toastCount; });
    QVERIFY(pageIsUp());
    QVERIFY(titleIs(running));
    QVERIFY(page_->visibleItem("update-check"));

    // What the page holds once it is up: its handles (the window, fonts, the process pipes Qt keeps
    // open), timers, holders and objects. None of it may grow.
    const int handles = openFileHandles();
    const std::size_t timers = page_->clock().pendingTimers();
    const QStringList holders = liveHolders(page_->container());
    QCOMPARE(holders, (QStringList{"status", "machine checks", "update check", "texts"}));
    // The page's objects are counted once each command has run once, the server running again:
    // controls are built the first time they show (the menu, the Start button, tooltips) and
    // kept from then on.
    constexpr int objectsCountedAfter = 150;
    QStringList objects;

    int updates = 0;
    for (int refresh = 1; refresh <= refreshes; ++refresh) {
        const auto due = refresh * 5s;
        if (due > page_->clock().now())
            page_->clock().advance(due - page_->clock().now());
        QVERIFY2(settle(), qPrintable(QStringLiteral("refresh %1").arg(refresh)));
        if (refresh % 60 == 30)
            QVERIFY2(command(refresh / 60),
                     qPrintable(QStringLiteral("command at refresh %1").arg(refresh)));
        // Three updates while the server runs: two that roll back, then one that installs.
        if (refresh == 200) {
            writeFile("sim.json", settings("rolledBack", "1.5.0"));
            QVERIFY(clickWhenShown("update-check"));
            QVERIFY(update({}));  // the section asks by itself for a new version
            ++updates;
        } else if (refresh == 380 || refresh == 560) {
            if (refresh == 560)
                writeFile("sim.json", settings("done", "1.5.0"));
            QVERIFY(update(QStringLiteral("update-start")));
            ++updates;
        }
        if (refresh == objectsCountedAfter)
            objects = windowObjects(page_->view());
    }
    QCOMPARE(page_->clock().now(), std::chrono::milliseconds(refreshes * 5s));
    QVERIFY(pageIsUp());
    QVERIFY(page_->visibleItem("update-installed"));
    QVERIFY(titleIs(running));

    QVERIFY(tool_->statusReads >= refreshes);
    QCOMPARE(tool_->runsOf["update"], updates);
    QCOMPARE(tool_->runsOf["stop"], 4);
    QCOMPARE(tool_->runsOf["start"], 4);
    QCOMPARE(tool_->runsOf["restart"], 4);
    QCOMPARE(tool_->runsOf["+restart"], 4);
    qInfo().noquote() << "runs:" << tool_->statusReads << "status reads;" << [this] {
        QStringList real;
        for (const auto& [arguments, count] : tool_->runsOf)
            real << QStringLiteral("%1 x %2").arg(count).arg(arguments);
        return real.join(QStringLiteral(", "));
    }();

    QCOMPARE(toastCount, 2);  // the two updates that rolled back
    // The last toast's closing animation runs on the event loop's clock.
    QVERIFY(QTest::qWaitFor([this] { return !page_->visibleItem("talvir-toast"); }, 5000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(childProcesses().isEmpty());
    QCOMPARE(openFileHandles(), handles);
    QCOMPARE(page_->clock().pendingTimers(), timers);
    QCOMPARE(windowObjects(page_->view()), objects);
    // The same holders, and the record of the version the prompt asked about, which it keeps on
    // purpose so as not to ask again.
    QCOMPARE(
        liveHolders(page_->container()),
        (QStringList{"status", "machine checks", "update check", "version asked about", "texts"}));

    // Without its views the page watches nothing: the holder dropped when unwatched goes, and
    // nothing the hour started holds it.
    page_->view().setSource({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!page_->container().exists(proctyl::hostDoctorProvider));
    QVERIFY(childProcesses().isEmpty());
    QVERIFY(openFileHandles() <= handles);
}

QTEST_MAIN(TestSoak)
