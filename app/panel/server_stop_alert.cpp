#include "server_stop_alert.h"

#include "app/host_controller/server_condition.h"
#include "app/l10n/host_l10n.h"

namespace proctyl {

namespace {

using Kind = ServerStopAlert::Kind;

bool isStop(Kind kind) {
    return kind == Kind::Stopped || kind == Kind::StoppedAnswering;
}

Kind stopKindOf(const HostStatus& status) {
    return serverConditionOf(status) == ServerCondition::NotResponding ? Kind::StoppedAnswering
                                                                       : Kind::Stopped;
}

// A change the person may have asked for: a command of the panel runs, or ended a moment ago.
bool ownCommandNearby(const ServerStopAlertInput& input) {
    return input.commandRunning ||
           (input.commandEndedMs && input.nowMs - *input.commandEndedMs < kOwnCommandGraceMs);
}

ServerStopAlert withoutExpiredNote(const ServerStopAlertInput& input) {
    if (input.shown.kind == Kind::RunsAgain &&
        input.nowMs - input.shown.sinceMs >= kRunsAgainShownMs) {
        return {};
    }
    return input.shown;
}

}  // namespace

ServerStopAlert decideServerStopAlert(const ServerStopAlertInput& input) {
    const ServerStopAlert shown = withoutExpiredNote(input);
    // A failed read says nothing of the server (its error card says that), and a tick of the
    // clock only closes the note.
    if (!input.latest)
        return shown;
    const HostStatus& latest = *input.latest;

    if (latest.answering()) {
        if (!isStop(shown.kind))
            return shown;
        // Started again from the panel: the refreshed status card says it; no note.
        if (ownCommandNearby(input))
            return {};
        return {.kind = Kind::RunsAgain, .at = input.localNow, .sinceMs = input.nowMs};
    }

    const bool wasAnswering = input.previous && input.previous->answering();
    if (wasAnswering) {
        if (ownCommandNearby(input))
            return shown.kind == Kind::RunsAgain ? ServerStopAlert{} : shown;
        return {.kind = stopKindOf(latest), .at = input.localNow, .sinceMs = 0};
    }
    if (isStop(shown.kind)) {
        // Still down: the time stays that of the stop; the wording follows what the server does.
        return {.kind = stopKindOf(latest), .at = shown.at, .sinceMs = 0};
    }
    return shown.kind == Kind::RunsAgain && ownCommandNearby(input) ? ServerStopAlert{} : shown;
}

QString serverStopAlertText(const ServerStopAlert& alert, const HostL10n& l10n) {
    const QString time = alert.at.toString(QStringLiteral("HH:mm"));
    switch (alert.kind) {
        case Kind::Stopped:
            return l10n.text("serverStoppedAt").arg(time);
        case Kind::StoppedAnswering:
            return l10n.text("serverStoppedAnsweringAt").arg(time);
        case Kind::RunsAgain:
            return l10n.text("serverRunsAgainSince").arg(time);
        case Kind::None:
            break;
    }
    return {};
}

}  // namespace proctyl
