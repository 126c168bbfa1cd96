// The simulated exam-server host tool: honours the contract the control panel relies on, keeps
// its server in state.json, and answers as scenario.json says. See README.md.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <optional>

#include "call_record.h"
#include "commands.h"
#include "invocation.h"
#include "reply.h"
#include "scenario.h"
#include "sim_error.h"
#include "sim_paths.h"
#include "sim_settings.h"
#include "tool_log.h"

namespace {

// Until the file is there (and then takes it away), at most a minute.
void waitForFile(const QString& path) {
    QDeadlineTimer limit(60000);
    while (!QFile::exists(path) && !limit.hasExpired()) QThread::msleep(10);
    QFile::remove(path);
}

bool runsElevated() {
    // Set by the stand-in PowerShell for the run it starts "with administrator rights".
    return qEnvironmentVariable("TALVIR_SIM_ELEVATED") == u"1";
}

Reply answer(const SimPaths& paths, const QStringList& args, bool elevated, bool& killAfterStdout) {
    const Invocation run = parseInvocation(args);
    const SimSettings settings = loadSettings(paths, run.lang);
    const std::optional<ScenarioAnswer> scripted = takeScenarioAnswer(paths, run.lang, run.command);
    ProgressFaults faults;
    if (scripted) {
        QThread::msleep(scripted->delayMs);
        if (scripted->waitFor)
            waitForFile(QDir(paths.root()).filePath(*scripted->waitFor));
        killAfterStdout = scripted->killAfterStdout;
        if (scripted->needsAdmin && !elevated) {
            return failure(exit_code::needsAdmin, text(run.lang, Text::NeedsAdmin));
        }
        if (scripted->replacesBehaviour()) {
            return scripted->reply();
        }
        faults = {scripted->halfWrittenProgress, scripted->progressNotObject};
    }
    return runCommand(run.command, CommandContext{paths, run.lang, settings, faults});
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool elevated = runsElevated();
    const SimPaths paths = SimPaths::locate();
    QDir().mkpath(paths.root());
    appendCallRecord(paths, args, elevated);
    appendToolLog(paths, args, elevated);

    bool killAfterStdout = false;
    Reply reply;
    try {
        reply = answer(paths, args, elevated, killAfterStdout);
    } catch (const SimError& error) {
        reply = failure(error.exitCode, error.message);
    }
    return deliver(reply, killAfterStdout);
}
