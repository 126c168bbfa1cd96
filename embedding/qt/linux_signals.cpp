/*
 * Turns SIGTERM and SIGINT into an orderly end of the event loop. The handler writes to a pipe,
 * the socket notifier wakes the loop, and closeWindows runs there as ordinary code. The pipe is
 * shared by the process, so one object at a time can watch.
 */
#include "linux_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>

#include "log.h"

namespace proctyl::embedding {

namespace {

// Written by the handler, read by the event loop.
int signalPipe[2] = {-1, -1};

// The write may change errno under the code that was interrupted, so it is put back.
void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

SignalsAsClose::SignalsAsClose() {
    // With a second object installed_ stays false, and its destructor leaves the first one's pipe
    // and handlers alone.
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcEmbedding) << "cannot watch for SIGTERM and SIGINT";
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Empties the pipe, so several signals cause one close; being non-blocking, the read ends
        // the loop instead of waiting.
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        closeWindows();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &previousTerm_);
    ::sigaction(SIGINT, &action, &previousInt_);
    installed_ = true;
}

SignalsAsClose::~SignalsAsClose() {
    if (!installed_)
        return;
    ::sigaction(SIGTERM, &previousTerm_, nullptr);
    ::sigaction(SIGINT, &previousInt_, nullptr);
    // The old handlers are back by now, so nothing writes to the pipe while it is closed.
    notifier_.reset();
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void SignalsAsClose::closeWindows() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) window->close();
    // A window not shown yet closes nothing; the loop ends all the same.
    QCoreApplication::quit();
}

}  // namespace proctyl::embedding
