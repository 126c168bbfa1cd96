#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>

#include "host_status.h"
#include "state/container.h"

namespace proctyl {

// The status holder: reads the status when first watched, reads it again every 5 seconds without
// a loading phase, and runs the control commands whose effect it then reads back at once.
class HostStatusController final : public state::AsyncNotifier<HostStatus> {
public:
    static constexpr state::Duration refreshPeriod{5000};
    // A status read still running after this long is ended and counts as failed, so a hung tool
    // can neither keep an old status on screen as if current nor pile up a process every period.
    static constexpr state::Duration readLimit{15000};

    QCoro::Task<HostStatus> build(state::Ref ref) override;

    // One status read through the bridge.
    QCoro::Task<HostStatus> read();
    // Reads the status and makes the outcome the holder's value, unless the holder was discarded
    // or rebuilt meanwhile, or a read started after this one has already been shown: reads may
    // overlap, and one that started earlier may tell of a server that has changed since.
    QCoro::Task<> refreshQuietly();
    // Runs one command word ("start", "restart", "stop", "enable", "disable"), elevated when the
    // tool asks for it, then refreshes. Gives nothing on success, else the controlFailed text that
    // names the command, also when the tool (or PowerShell) could not be started or its output
    // could not be read. Runs nothing, and gives nothing, while another command of the panel runs.
    QCoro::Task<std::optional<QString>> control(QString command);

private:
    // Reads in the order they started; the newest whose outcome is the holder's value.
    std::uint64_t readsStarted_ = 0;
    std::uint64_t newestShown_ = 0;
};

extern state::AsyncNotifierProvider<HostStatusController> hostStatusProvider;

// The read limit in whole seconds, as the texts that tell of it say it.
inline qint64 statusReadLimitSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(HostStatusController::readLimit)
        .count();
}

}  // namespace proctyl
