// The update run of the update section: the tool's "update" command, its progress line, the poll
// for its outcome, and the section brought up to date afterwards.
#include <QPointer>
#include <QQuickItem>
#include <stdexcept>

#include "app/host_cli/cli_errors.h"
#include "app/host_cli/host_cli_provider.h"
#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/machine_holders.h"
#include "app/host_controller/panel_commands.h"
#include "app/l10n/l10n_providers.h"
#include "app/platform/detached_task.h"
#include "app/platform/on_screen.h"
#include "components/toast.h"
#include "update_outcome.h"
#include "update_poll.h"
#include "update_section_state.h"
#include "update_texts.h"

namespace proctyl {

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

QCoro::Task<> UpdateSectionState::update(HostUpdateInfo info) {
    const QPointer<UpdateSectionState> self(this);
    state::Container* const container = holders_.container();
    if (!container)
        co_return;
    // Everything the run needs after its first wait is taken now: the section may leave the
    // screen while the tool works, and the run then goes on without it.
    const std::shared_ptr<HostCli> cli = container->read(hostCliProvider);
    const std::shared_ptr<const HostL10n> l10n = container->read(hostL10nProvider);
    const std::weak_ptr<state::ContainerCore> holders = container->weakCore();
    // The update stops and starts the server: until the run has ended, that is no surprise.
    const CommandMark mark(container->notifier(panelCommandsProvider));

    fields_.updating = true;
    fields_.progressText.reset();
    rebuild();

    const QString logDir = status_.logDir;
    const bool progressFile = namesProgressFile(logDir);
    if (progressFile)
        progressTimer_ = container->scopedTimer(
            updateProgressInterval, updateProgressInterval, [this, cli, l10n, logDir] {
                // A read that has not come back yet is not joined by another.
                if (!progressReading_)
                    runDetached(showProgress(cli, l10n, logDir),
                                "The update's progress was not read:");
            });

    std::optional<QString> failure;
    bool commandEnded = false;
    try {
        const CliResult result = co_await runUpdateCommand(cli);
        commandEnded = true;
        failure = describeUpdateFailure(*l10n, result);
    } catch (const CliStartError&) {
        // Nothing ran, so nothing changed on the server.
        failure = l10n->text("updateToolDidNotStart");
    } catch (const ElevationDidNotStart&) {
        // The tool asked for administrator rights and stopped; what failed was the way to them.
        failure = l10n->text("updateElevationDidNotStart");
    } catch (const CliOutputEncodingError&) {
        // The tool ran, but what it said cannot be read: it may have changed the server.
        failure = l10n->text("updateOutcomeUnknown");
    } catch (const CliOutputTooLargeError&) {
        // Stopped for printing without end, perhaps in the middle of the update.
        failure = l10n->text("updateAnswerTooLarge");
    }
    if (commandEnded && !failure) {
        // Without a log folder there is no progress file (one in the working folder could be
        // anybody's): the status tells which version the server runs now.
        UpdateOutcome outcome;
        if (progressFile)
            outcome = co_await pollUpdateOutcome(cli, logDir, holders);
        else
            outcome = co_await outcomeFromStatus(cli, info.latest);
        failure = outcome.understood ? describeUpdateEnd(*l10n, outcome.lastState)
                                     : l10n->text("updateOutcomeUnknown");
    }

    if (self && isOnScreen(self)) {
        progressTimer_.reset();
        fields_.updating = false;
        if (!failure)
            fields_.installedVersion = info.latest;
        rebuild();
        if (failure)
            talvir::ui::showTalvirToast(section(), *failure, talvir::ui::TalvirTone::Danger);
    }
    // Whatever is on screen, the server may have changed: the status and the update check are
    // read again, so a section that comes back later offers nothing already installed. (A
    // section that has left the screen shows nothing; its timer went with it.)
    if (const auto alive = holders.lock()) {
        alive->invalidate(hostStatusProvider);
        alive->invalidate(hostUpdateProvider);
    }
}

QCoro::Task<> UpdateSectionState::showProgress(std::shared_ptr<HostCli> cli,
                                               std::shared_ptr<const HostL10n> l10n,
                                               QString logDir) {
    const QPointer<UpdateSectionState> self(this);
    progressReading_ = true;
    const ProgressRead read = co_await readProgress(std::move(cli), std::move(logDir));
    if (!self)
        co_return;
    progressReading_ = false;
    // Nothing read, or a file of an unknown shape (the outcome poll decides about that), tells
    // nothing; nor does a read that comes back after the run.
    if (!read.found || !read.understood || !fields_.updating)
        co_return;
    fields_.progressText = describeUpdateState(*l10n, read.state);
    rebuild();
}

}  // namespace proctyl
