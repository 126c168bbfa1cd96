#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include "app/host_controller/host_update_info.h"
#include "state/container.h"

namespace proctyl {

// The update run, kept for the life of the program: once started it goes on to its end, keeps
// its progress and shows its outcome whatever the page shows meanwhile (the panel, the error card
// after a failed status read, the projection page).
struct UpdateRunProgress {
    bool running = false;
    // The step the progress file told last while the run goes on; none until a read found one
    // (the views then say "Updating…").
    std::optional<QString> step;
    // The version that the last successful run installed: the program should be reopened.
    std::optional<QString> installedVersion;

    bool operator==(const UpdateRunProgress&) const = default;
};

class UpdateRun final : public state::Notifier<UpdateRunProgress> {
public:
    UpdateRunProgress build(state::Ref) override { return {}; }

    // Updates to `info`'s version, reading progress from beside `logDir`; ends when the run is
    // over and the status and the update check have been read again. A failure shows in a toast
    // of `window` that stays until it is closed. Starts nothing while another command of the
    // panel (or an update) runs.
    QCoro::Task<> run(HostUpdateInfo info, QString logDir, QPointer<QObject> window);

private:
    // One tick of the progress line: a read of the progress file, shown while the run goes on.
    QCoro::Task<> showProgress(QString logDir);

    bool progressReading_ = false;  // a tick's read has not come back yet
};
extern state::NotifierProvider<UpdateRun> updateRunProvider;

}  // namespace proctyl
