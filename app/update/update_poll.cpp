/*
 * Finds out how an update ended. With a progress file, pollUpdateOutcome reads it through
 * readProgress until a step ends the update; without one, outcomeFromStatus asks the tool for its
 * status once and compares versions. Callers must look at understood before they use lastStep.
 */
#include "update_poll.h"

#include <exception>

#include "app/host_cli/cli_paths.h"
#include "app/host_controller/host_status.h"
#include "app/json/json_text.h"
#include "state/sleep.h"
#include "update_outcome.h"

namespace proctyl {

bool namesProgressFile(const QString& logDir) {
    return updateStatusPathFor(logDir, nativePathStyle()).has_value();
}

QCoro::Task<UpdateOutcome> outcomeFromStatus(std::shared_ptr<HostCli> cli,
                                             std::optional<QString> latest) {
    UpdateOutcome outcome;
    // Stays false through every early return and caught exception; only a status read to the end
    // sets it.
    outcome.understood = false;
    if (!latest)
        co_return outcome;
    const QStringList arguments{QStringLiteral("status"), QStringLiteral("--json")};
    CliResult result;
    try {
        result = co_await cli->run(arguments);
        if (result.exitCode != 0)
            co_return outcome;
        const HostStatus status =
            HostStatus::fromJson(parseJsonObject(result.stdoutText, "the status"));
        // Here latest is set, so a status that names no version compares unequal and gives
        // "failed".
        outcome.lastStep =
            status.version == latest ? QStringLiteral("done") : QStringLiteral("failed");
        outcome.understood = true;
    } catch (const std::exception&) {
        // Not read: whether the update worked is not known.
    }
    co_return outcome;
}

QCoro::Task<ProgressRead> readProgress(std::shared_ptr<HostCli> cli, QString logDir) {
    ProgressRead read;
    try {
        const std::optional<QJsonObject> file = co_await cli->readUpdateStatus(std::move(logDir));
        read.found = file.has_value();
        read.step = progressStepOf(file);
    } catch (const JsonTypeError&) {
        // Only a wrong shape becomes a result; other exceptions pass on to whoever awaits the
        // read.
        read = ProgressRead{.found = false, .step = std::nullopt, .understood = false};
    }
    co_return read;
}

QCoro::Task<UpdateOutcome> pollUpdateOutcome(std::shared_ptr<HostCli> cli, QString logDir,
                                             std::weak_ptr<state::ContainerCore> container) {
    UpdateOutcome outcome;
    // The limit counts reads, and a wait follows the last one too: without an end step, 300 reads
    // take 300 waits.
    for (int reads = 0; reads < updatePollLimit;) {
        const ProgressRead read = co_await readProgress(cli, logDir);
        if (!read.understood) {
            // Not a half-written file (that reads as nothing) but one of a shape we do not know:
            // reading it again would not tell more.
            outcome.understood = false;
            co_return outcome;
        }
        outcome.lastStep = read.step;
        ++reads;
        if (isUpdateEndStep(outcome.lastStep))
            break;
        if (!co_await state::sleep(container, updatePollEvery))
            break;  // the panel has ended
    }
    co_return outcome;
}

}  // namespace proctyl
