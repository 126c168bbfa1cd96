// The update run: the tool's "update" command, its progress, the poll for its outcome, and the
// page brought up to date afterwards.
#include "update_run.h"

#include <stdexcept>

#include "app/host_cli/cli_errors.h"
#include "app/host_cli/host_cli_provider.h"
#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/machine_holders.h"
#include "app/host_controller/panel_commands.h"
#include "app/l10n/l10n_providers.h"
#include "app/platform/detached_task.h"
#include "app/platform/failure_toast.h"
#include "update_outcome.h"
#include "update_poll.h"
#include "update_texts.h"

namespace proctyl {

state::NotifierProvider<UpdateRun> updateRunProvider("updateRunProvider",
                                                     [] { return std::make_shared<UpdateRun>(); });

namespace {

// PowerShell, which runs the elevated command, could not be started (the tool itself did).
class ElevationDidNotStart : public std::runtime_error {
public:
    ElevationDidNotStart() : std::runtime_error("PowerShell could not be started") {}
};

// The "update" command, once more elevated when the tool asks for administrator rights.
QCoro::Task<CliResult> runUpdateCommand(std::shared_ptr<HostCli> cli) {
    const QStringList arguments{QStringLiteral("update")};
    CliResult result = co_await cli->run(arguments);
    if (result.exitCode == 77) {
        bool started = true;
        try {
            result = co_await cli->runElevated(arguments);
        } catch (const CliStartError&) {
            started = false;
        }
        if (!started)
            throw ElevationDidNotStart();
    }
    co_return result;
}

}  // namespace

QCoro::Task<> UpdateRun::run(HostUpdateInfo info, QString logDir, QPointer<QObject> window) {
    auto self = this->self<UpdateRun>();
    const state::Ref ref = this->ref();
    // The update stops and starts the server: until the run has ended, that is no surprise, and
    // no other command (nor a second update) acts on the server meanwhile.
    const auto mark =
        CommandMark::claim(ref.notifier(panelCommandsProvider), QStringLiteral("update"));
    if (!mark)
        co_return;
    const std::shared_ptr<HostCli> cli = ref.read(hostCliProvider);
    const std::weak_ptr<state::ContainerCore> holders = ref.weakCore();
    // A failure told before is about an earlier command.
    closeFailure(window);

    UpdateRunProgress started = state();
    started.running = true;
    started.step.reset();
    setState(started);
    // Without a log folder there is no progress file (one in the working folder could be
    // anybody's): nothing is read for the progress line, and the status tells the run's end.
    const bool progressFile = namesProgressFile(logDir);
    state::ScopedTimer progress;
    if (progressFile)
        progress = ref.scopedTimer(updateProgressInterval, updateProgressInterval, [this, logDir] {
            // A read that has not come back yet is not joined by another.
            if (!progressReading_)
                runDetached(showProgress(logDir), "The update's progress was not read:");
        });

    // The failure's catalogue key, or the command's result to word it from.
    const char* failureKey = nullptr;
    CliResult result;
    try {
        result = co_await runUpdateCommand(cli);
    } catch (const CliStartError&) {
        // Nothing ran, so nothing changed on the server.
        failureKey = "updateToolDidNotStart";
    } catch (const ElevationDidNotStart&) {
        // The tool asked for administrator rights and stopped; what failed was the way to them.
        failureKey = "updateElevationDidNotStart";
    } catch (const CliOutputEncodingError&) {
        // The tool ran, but what it said cannot be read: it may have changed the server.
        failureKey = "updateOutcomeUnknown";
    } catch (const CliOutputTooLargeError&) {
        // Stopped for printing without end, perhaps in the middle of the update.
        failureKey = "updateAnswerTooLarge";
    }
    std::optional<UpdateOutcome> outcome;
    if (!failureKey && !describeUpdateFailure(*ref.read(hostL10nProvider), result)) {
        if (progressFile)
            outcome = co_await pollUpdateOutcome(cli, logDir, holders);
        else
            outcome = co_await outcomeFromStatus(cli, info.latest);
    }
    if (!attached())
        co_return;  // the program has ended meanwhile

    // Worded now, in the language on screen at the end.
    const auto l10n = ref.read(hostL10nProvider);
    std::optional<QString> failure;
    if (failureKey)
        failure = l10n->text(failureKey);
    else if (!outcome)
        failure = describeUpdateFailure(*l10n, result);
    else if (!outcome->understood)
        failure = l10n->text("updateOutcomeUnknown");
    else
        failure = describeUpdateEnd(*l10n, outcome->lastStep);

    UpdateRunProgress ended = state();
    ended.running = false;
    ended.step.reset();
    if (!failure && info.latest)
        ended.installedVersion = info.latest;
    setState(ended);
    if (failure)
        showFailure(window, *failure);
    // Whatever is on screen, the server may have changed: the status and the update check are
    // read again, so nothing already installed is offered again.
    if (const auto alive = holders.lock()) {
        alive->invalidate(hostStatusProvider);
        alive->invalidate(hostUpdateProvider);
    }
}

QCoro::Task<> UpdateRun::showProgress(QString logDir) {
    auto self = this->self<UpdateRun>();
    if (!attached())
        co_return;
    progressReading_ = true;
    const ProgressRead read = co_await readProgress(ref().read(hostCliProvider), std::move(logDir));
    progressReading_ = false;
    // Nothing read, or a file of an unknown shape (the outcome poll decides about that), tells
    // nothing; nor does a read that comes back after the run.
    if (!attached() || !read.found || !read.understood || !state().running)
        co_return;
    UpdateRunProgress next = state();
    next.step = read.step;
    setState(next);
}

}  // namespace proctyl
