#include "process_run.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QProcess>
#include <array>
#include <coroutine>
#include <memory>

#include "cli_errors.h"

namespace proctyl {

namespace {

// Resumes through a queued call, so the coroutine never runs inside the QProcess's own signal
// (where deleting or reusing the process is not allowed).
void resumeLater(std::coroutine_handle<> handle) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
}

// Starts the process and resumes as soon as it has started or failed to start: one of two signals,
// which QCoro's signal awaiter cannot wait for. (QCoro's process start waits with a timeout
// instead, and so waits the whole timeout for a program that cannot start.)
struct StartAwaiter {
    QProcess& process;
    bool started = false;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        auto connections = std::make_shared<std::array<QMetaObject::Connection, 2>>();
        auto settle = [this, handle, connections](bool ok) {
            for (auto& connection : *connections) QObject::disconnect(connection);
            started = ok;
            resumeLater(handle);
        };
        (*connections)[0] =
            QObject::connect(&process, &QProcess::started, [settle] { settle(true); });
        (*connections)[1] = QObject::connect(&process, &QProcess::errorOccurred,
                                             [settle](QProcess::ProcessError error) {
                                                 if (error == QProcess::FailedToStart)
                                                     settle(false);
                                             });
        process.start(QIODevice::ReadOnly);
    }
    bool await_resume() const noexcept { return started; }
};

struct DeleteLater {
    void operator()(QProcess* process) const { process->deleteLater(); }
};

}  // namespace

QCoro::Task<ProcessOutput> runProcess(QString program, QStringList arguments,
                                      std::stop_token stop) {
    std::unique_ptr<QProcess, DeleteLater> process(new QProcess);
    process->setProgram(program);
    process->setArguments(arguments);

    ProcessOutput output;
    if (stop.stop_requested()) {
        // Asked to stop before it began: the program is not started at all.
        output.crashed = true;
        output.exitCode = -1;
        co_return output;
    }
    {
        // Armed before the start: a stop while the start is still being reported (the program's
        // end comes before the event loop resumes this run, or the loop never runs again) kills
        // the started program too.
        QProcess* running = process.get();
        std::stop_callback kill(stop, [running] { running->kill(); });
        // Named awaiters: g++ 12 destroys a braced temporary inside co_await twice.
        StartAwaiter start{*process};
        if (!co_await start) {
            throw CliStartError(QStringLiteral("could not start %1: %2")
                                    .arg(program, process->errorString())
                                    .toStdString());
        }
        // QCoro's signal awaiter resumes from the event loop, never inside the process's signal.
        if (process->state() != QProcess::NotRunning)
            co_await qCoro(process.get(), &QProcess::finished);
    }
    output.crashed = process->exitStatus() == QProcess::CrashExit;
    output.exitCode = output.crashed ? -1 : process->exitCode();
    output.standardOutput = process->readAllStandardOutput();
    output.standardError = process->readAllStandardError();
    co_return output;
}

}  // namespace proctyl
