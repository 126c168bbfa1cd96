#include "update_poll.h"

#include "app/json/json_text.h"
#include "state/sleep.h"
#include "update_outcome.h"

namespace proctyl {

QCoro::Task<ProgressRead> readProgress(std::shared_ptr<HostCli> cli, QString logDir) {
    ProgressRead read;
    try {
        const std::optional<QJsonObject> file = co_await cli->readUpdateStatus(std::move(logDir));
        read.found = file.has_value();
        read.state = progressStateOf(file);
    } catch (const JsonTypeError&) {
        read = ProgressRead{.found = false, .state = std::nullopt, .understood = false};
    }
    co_return read;
}

QCoro::Task<UpdateOutcome> pollUpdateOutcome(std::shared_ptr<HostCli> cli, QString logDir,
                                             std::weak_ptr<state::ContainerCore> container) {
    UpdateOutcome outcome;
    for (int reads = 0; reads < updatePollLimit;) {
        const ProgressRead read = co_await readProgress(cli, logDir);
        if (!read.understood) {
            // Not a half-written file (that reads as nothing) but one of a shape we do not know:
            // reading it again would not tell more.
            outcome.understood = false;
            co_return outcome;
        }
        outcome.lastState = read.state;
        ++reads;
        if (isUpdateEndState(outcome.lastState))
            break;
        if (!co_await state::sleep(container, updatePollEvery))
            break;  // the panel has ended
    }
    co_return outcome;
}

}  // namespace proctyl
