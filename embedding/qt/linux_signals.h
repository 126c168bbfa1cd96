#pragma once

#include <QObject>
#include <csignal>
#include <memory>

class QSocketNotifier;

namespace proctyl::embedding {

// While it lives, SIGTERM and SIGINT end the program as closing its window does: the windows
// close and the event loop returns, so the module's end runs (the host tool's readings still
// going are stopped) instead of the process vanishing and leaving them behind. A signal handler
// may do almost nothing, so it only writes a byte to a pipe that the event loop watches.
class SignalsAsClose final : public QObject {
public:
    SignalsAsClose();
    ~SignalsAsClose() override;

private:
    void closeWindows();

    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction previousTerm_ = {};
    struct sigaction previousInt_ = {};
    bool installed_ = false;
};

}  // namespace proctyl::embedding
