#include "host_status_controller.h"

#include "app/host_cli/cli_errors.h"
#include "app/host_cli/host_cli_provider.h"
#include "app/json/json_text.h"
#include "app/l10n/l10n_providers.h"
#include "panel_commands.h"
#include "reading_run.h"

namespace proctyl {

state::AsyncNotifierProvider<HostStatusController> hostStatusProvider("hostStatusProvider", [] {
    return std::make_shared<HostStatusController>();
});

QCoro::Task<HostStatus> HostStatusController::build(state::Ref ref) {
    auto self = this->self<HostStatusController>();
    std::weak_ptr<HostStatusController> weak = self;
    // Each tick starts its own refresh; a slow refresh does not hold back the next one.
    ref.startTimer(refreshPeriod, refreshPeriod, [weak] {
        if (auto controller = weak.lock())
            controller->refreshQuietly();
    });
    const std::uint64_t mine = ++readsStarted_;
    HostStatus status = co_await read();
    // A refresh that started later and ended first already shows a newer status.
    if (newestShown_ > mine && ref.mounted() && state().hasValue())
        co_return *state().value();
    newestShown_ = mine;
    co_return status;
}

QCoro::Task<HostStatus> HostStatusController::read() {
    auto self = this->self<HostStatusController>();
    const state::Ref ref = this->ref();
    const auto cli = ref.read(hostCliProvider);
    if (!cli->available())
        throw CliUnavailableException();

    // Stopped at its limit, and when its outcome can no longer be shown: the build discarded by
    // Try again, or the panel ending.
    const QStringList arguments{QStringLiteral("status"), QStringLiteral("--json")};
    const CliResult result = co_await runReading(ref, *cli, arguments, readLimit);
    if (result.exitCode != 0)
        throw CliFailedException();
    co_return HostStatus::fromJson(parseJsonObject(result.stdoutText, "the status"));
}

QCoro::Task<> HostStatusController::refreshQuietly() {
    auto self = this->self<HostStatusController>();
    const state::Ref ref = this->ref();
    const std::uint64_t mine = ++readsStarted_;
    // Each outcome, value or failure, is shown only if no read started after it was shown first.
    const auto show = [&](auto&& update) {
        if (!ref.mounted() || mine < newestShown_)
            return;
        newestShown_ = mine;
        setState(update(state()));
    };
    try {
        HostStatus status = co_await read();
        show([&](const auto& now) { return now.withValue(std::move(status)); });
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        show([&](const auto& now) { return now.withError(error); });
    }
}

QCoro::Task<std::optional<QString>> HostStatusController::control(QString command) {
    auto self = this->self<HostStatusController>();
    const state::Ref ref = this->ref();
    // Running until its effect has been read back: that read shows a change the person asked for.
    // While another command (or the update) runs, nothing is run at all: the panel offers none
    // meanwhile, and a press that slipped through must not act on the server a second time.
    const auto mark = CommandMark::claim(ref.notifier(panelCommandsProvider), command);
    if (!mark)
        co_return std::nullopt;
    const auto cli = ref.read(hostCliProvider);
    const QStringList arguments{command};
    bool answered = false;
    bool tooLarge = false;
    CliResult result;
    try {
        result = co_await cli->run(arguments);
        if (result.exitCode == 77)
            result = co_await cli->runElevated(arguments);
        answered = true;
    } catch (const CliStartError&) {
        // The tool (or PowerShell) could not be started: nothing ran. The status read fails the
        // same way, and the page shows why at the next refresh.
    } catch (const CliOutputEncodingError&) {
        // It ran, but what it said cannot be read.
    } catch (const CliOutputTooLargeError&) {
        // Stopped for printing without end; it may have acted before that.
        tooLarge = true;
    }
    // Read the effect back before answering, so the caller's screen already shows it.
    if (answered || tooLarge)
        co_await refreshQuietly();
    if (answered && result.exitCode == 0)
        co_return std::nullopt;
    const auto l10n = ref.read(hostL10nProvider);
    co_return tooLarge ? l10n->text("controlAnswerTooLarge") : l10n->controlFailed(command);
}

}  // namespace proctyl
