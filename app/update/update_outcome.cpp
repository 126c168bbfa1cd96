#include "update_outcome.h"

#include "app/json/json_fields.h"
#include "app/json/json_text.h"

namespace proctyl {

bool isUpdateEndState(const std::optional<QString>& state) {
    return state == u"done" || state == u"rolledBack" || state == u"failed";
}

std::optional<QString> progressStateOf(const std::optional<QJsonObject>& file) {
    if (!file)
        return std::nullopt;
    return json::optionalString(*file, QStringLiteral("state"));
}

QCoro::Task<UpdateOutcome> pollUpdateOutcome(std::shared_ptr<HostCli> cli, QString logDir,
                                             state::Scheduler& scheduler) {
    UpdateOutcome outcome;
    for (int reads = 0; reads < updatePollLimit && !isUpdateEndState(outcome.lastState);) {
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
        co_await scheduler.sleep(updatePollEvery);
    }
    co_return outcome;
}

}  // namespace proctyl
