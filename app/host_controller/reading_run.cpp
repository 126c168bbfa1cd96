#include "reading_run.h"

#include <stop_token>

#include "app/host_cli/cli_errors.h"

namespace proctyl {

QCoro::Task<CliResult> runReading(state::Ref ref, HostCli& cli, QStringList arguments,
                                  state::Duration limit) {
    std::stop_source stop;
    const state::ScopedTimer timer =
        ref.scopedTimer(limit, state::Duration::zero(), [stop]() mutable { stop.request_stop(); });
    const std::stop_callback discarded(ref.discardedToken(),
                                       [stop]() mutable { stop.request_stop(); });
    CliResult result;
    try {
        result = co_await cli.run(std::move(arguments), stop.get_token());
    } catch (...) {
        if (stop.stop_requested())
            throw CliTimeoutException();
        throw;
    }
    // Stopped because the build was discarded, the outcome goes nowhere; at the limit it is a
    // failed read, whatever the killed process left on its output.
    if (stop.stop_requested())
        throw CliTimeoutException();
    co_return result;
}

}  // namespace proctyl
