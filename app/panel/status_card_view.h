#pragma once

#include "app/host_controller/host_status.h"
#include "app/host_controller/server_state.h"
#include "look_colours.h"

namespace proctyl {

// What the server status card shows for a status: its state, the texts, the icon and its colour,
// and the actions that fit.
struct StatusCardView {
    enum class Icon { ExclamationInCircle, CheckInCircle, PauseInCircle };
    enum class Actions { None, RestartAndMore, Start };

    ServerState state;
    const char* titleKey;
    const char* adviceKey;
    Icon icon;
    LookColour colour;
    Actions actions;
};

inline StatusCardView statusCardFor(const HostStatus& status) {
    using V = StatusCardView;
    // Actions follow `running` alone; a server that is not installed offers none.
    const V::Actions actions = !status.installed ? V::Actions::None
                               : status.running  ? V::Actions::RestartAndMore
                                                 : V::Actions::Start;
    switch (serverStateOf(status)) {
        case ServerState::NotInstalled:
            return {ServerState::NotInstalled,  "statusNotInstalledTitle",
                    "statusNotInstalledAdvice", V::Icon::ExclamationInCircle,
                    LookColour::Error,          actions};
        case ServerState::Running:
            return {ServerState::Running,   "statusRunningTitle", "statusRunningAdvice",
                    V::Icon::CheckInCircle, LookColour::Primary,  actions};
        case ServerState::NotResponding:
            return {ServerState::NotResponding,  "statusNotRespondingTitle",
                    "statusNotRespondingAdvice", V::Icon::ExclamationInCircle,
                    LookColour::Error,           actions};
        case ServerState::NotRunning:
            break;
    }
    return {ServerState::NotRunning, "statusNotRunningTitle", "statusNotRunningAdvice",
            V::Icon::PauseInCircle,  LookColour::Outline,     actions};
}

}  // namespace proctyl
