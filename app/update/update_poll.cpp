#include "update_poll.h"

#include "app/json/json_text.h"
#include "state/sleep.h"
#include "update_outcome.h"

namespace proctyl {

QCoro::Task<UpdateOutcome> pollUpdateOutcome(std::shared_ptr<HostCli> cli, QString logDir,
                                             std::weak_ptr<state::ContainerCore> container) {
    UpdateOutcome outcome;
    for (int reads = 0; reads < updatePollLimit;) {
        try {
            outcome.lastState = progressStateOf(cli->readUpdateStatus(logDir));
        } catch (const JsonTypeError&) {
            // Not a half-written file (that reads as nothing) but one of a shape we do not know:
            // reading it again would not tell more.
            outcome.understood = false;
            co_return outcome;
        }
        ++reads;
        if (isUpdateEndState(outcome.lastState))
            break;
        if (!co_await state::sleep(container, updatePollEvery))
            break;  // the panel has ended
    }
    co_return outcome;
}

}  // namespace proctyl
