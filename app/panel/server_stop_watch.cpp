#include "server_stop_watch.h"

#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/panel_commands.h"
#include "app/platform/local_clock.h"

namespace proctyl {

namespace {

bool isStop(const ServerStopAlert& alert) {
    return alert.kind == ServerStopAlert::Kind::Stopped ||
           alert.kind == ServerStopAlert::Kind::StoppedAnswering;
}

}  // namespace

void ServerStopWatch::start(state::Container* container, Changed changed) {
    container_ = container;
    changed_ = std::move(changed);
    if (!container_)
        return;
    statusWatch_ = container_->listen(hostStatusProvider, [this] { statusChanged(); });
    // The status may have been read already. With no read before it, the first one is just a
    // baseline and raises no alert.
    statusChanged();
}

void ServerStopWatch::statusChanged() {
    const auto value = container_->read(hostStatusProvider);
    // A read under way is no outcome yet.
    if (value.isLoading())
        return;
    // An error may still hold the status before it: the read itself failed all the same.
    decide(value.hasError() ? std::nullopt : value.value(), true);
}

void ServerStopWatch::decide(std::optional<HostStatus> latest, bool read) {
    const CommandActivity commands = container_->read(panelCommandsProvider);
    ServerStopAlertInput input;
    input.shown = shown_;
    input.previous = previous_;
    input.latest = latest;
    input.commandRunning = commands.running();
    input.commandEndedMs = commands.lastEndedMs;
    input.nowMs = container_->scheduler().now().count();
    input.localNow = container_->read(localClockProvider).timeOfDayNow();
    // Only a read moves the pair along; the clock's tick passes no status.
    if (read)
        previous_ = latest;
    show(decideServerStopAlert(input));
}

void ServerStopWatch::show(ServerStopAlert next) {
    if (next == shown_)
        return;
    // Compared before shown_ is replaced: a change between the two kinds of stop is the same stop
    // reworded, so `stopped` stays false.
    const bool stopped = isStop(next) && !isStop(shown_);
    if (next.kind == ServerStopAlert::Kind::RunsAgain && shown_.kind != next.kind) {
        // Counted from the note's beginning: one begun at 5000 ms ends at 15000, so at 5002 the
        // timer gets 9998 ms.
        const state::Duration left(next.sinceMs + kRunsAgainShownMs -
                                   container_->scheduler().now().count());
        closeTimer_ = container_->scopedTimer(left, state::Duration::zero(),
                                              [this] { decide(std::nullopt, false); });
    } else if (next.kind != ServerStopAlert::Kind::RunsAgain) {
        // A stop or a closed note must not be followed by the old note's tick.
        closeTimer_.reset();
    }
    // Set before the callback, so alert() already returns the new alert there.
    shown_ = next;
    if (changed_)
        changed_(stopped);
}

// previous_ stays as it is, so further reads of a server that is still down do not bring the alert
// back.
void ServerStopWatch::dismiss() {
    closeTimer_.reset();
    show({});
}

}  // namespace proctyl
