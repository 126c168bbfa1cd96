#pragma once

#include <QString>
#include <QTime>
#include <optional>

#include "app/host_controller/host_status.h"

namespace proctyl {

class HostL10n;

// The alert over the status card when the exam server stops, or stops answering, without anyone
// at the panel having asked for it; and, once it answers again by itself, the note that it does.
struct ServerStopAlert {
    enum class Kind {
        None,
        Stopped,           // was answering, now not running (or not installed)
        StoppedAnswering,  // was answering, now running without responding
        RunsAgain,         // after a stop, answering again by itself; closes 10 s later
    };
    Kind kind = Kind::None;
    QTime at;            // local time of the stop, or of answering again
    qint64 sinceMs = 0;  // RunsAgain: when it began, on the panel's clock

    bool shown() const { return kind != Kind::None; }
    bool operator==(const ServerStopAlert&) const = default;
};

// What the alert is decided from, each time a status read ends and each time the clock may
// close a note: the alert on screen, the last two reads (a read that failed has no status), the
// panel's own commands (start, restart, stop, enable, disable, update) and the clock.
struct ServerStopAlertInput {
    ServerStopAlert shown;
    std::optional<HostStatus> previous;  // the read before the latest one
    std::optional<HostStatus> latest;    // the latest read; none for a failed read or a tick
    bool commandRunning = false;
    std::optional<qint64> commandEndedMs;  // when the panel's last command ended
    qint64 nowMs = 0;
    QTime localNow;
};

// How long after a command of the panel a stop still counts as one the person asked for, and how
// long the note of answering again stays.
inline constexpr qint64 kOwnCommandGraceMs = 10'000;
inline constexpr qint64 kRunsAgainShownMs = 10'000;

ServerStopAlert decideServerStopAlert(const ServerStopAlertInput& input);

// The alert's text in the catalogue's language, with its time in 24-hour form ("10:42").
QString serverStopAlertText(const ServerStopAlert& alert, const HostL10n& l10n);

}  // namespace proctyl
