#pragma once

#include <functional>
#include <optional>

#include "app/host_controller/host_status.h"
#include "server_stop_alert.h"
#include "state/container.h"

namespace proctyl {

// Keeps the alert of a server that stops by itself current: it sees every status read as it
// ends, takes the panel's commands, the container's clock and the local time from their holders
// at that moment, and closes the note of running again when its time is up.
class ServerStopWatch {
public:
    // `changed` runs after the alert changed; `stopped` is true when a stop began with it (the
    // moment to ask for attention and to read it out).
    using Changed = std::function<void(bool stopped)>;

    // Watches the status holder of `container` until the watch goes.
    void start(state::Container* container, Changed changed);

    const ServerStopAlert& alert() const { return shown_; }
    // The person closed it: gone until the next stop.
    void dismiss();

private:
    void statusChanged();
    // `read` false: the clock's tick, which passes no status.
    void decide(std::optional<HostStatus> latest, bool read);
    void show(ServerStopAlert next);

    state::Container* container_ = nullptr;
    Changed changed_;
    state::Subscription statusWatch_;
    ServerStopAlert shown_;
    std::optional<HostStatus> previous_;
    state::ScopedTimer closeTimer_;
};

}  // namespace proctyl
