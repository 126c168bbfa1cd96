#include "process_run.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <coroutine>
#include <memory>

#include "cli_errors.h"

namespace proctyl {

namespace {

// Programs are started, read and reaped on a thread of their own. Starting one forks the whole
// panel on Unix (with Qt 6.4's QProcess, the page tables of every mapping are copied) and
// creates a process on Windows: half a millisecond to several on the UI thread, and the status
// reads of twenty overlapping refreshes started from one call held it for ten and more, with
// input, timers and frames waiting behind them. The thread lives as long as the process.
QObject& processThread() {
    static QObject* context = [] {
        auto* thread = new QThread;
        thread->setObjectName(QStringLiteral("proctyl-processes"));
        thread->start();
        auto* object = new QObject;
        object->moveToThread(thread);
        return object;
    }();
    return *context;
}

// One run, shared by the coroutine (UI thread) and the process thread. The process thread
// writes the outcome before it resumes the coroutine, through the UI thread's event queue.
struct SharedRun {
    QString program;
    QStringList arguments;
    QString workingFolder;
    std::stop_token stop;

    // Process thread only.
    QPointer<QProcess> process;

    enum class Outcome { Finished, FailedToStart, Stopped, TooLarge };
    Outcome outcome = Outcome::Stopped;
    QString errorString;
    ProcessOutput output;
    std::coroutine_handle<> waiting;
};

// Resumes through the UI thread's event queue, so the coroutine never runs inside a QProcess
// signal or on the process thread.
void resumeOnUiThread(const std::shared_ptr<SharedRun>& run) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [run] { run->waiting.resume(); }, Qt::QueuedConnection);
}

// On the process thread: starts the program and reports once it has ended or could not start.
// A stop asked for before the start leaves it unstarted.
void startOnProcessThread(const std::shared_ptr<SharedRun>& run) {
    if (run->stop.stop_requested()) {
        run->outcome = SharedRun::Outcome::Stopped;
        resumeOnUiThread(run);
        return;
    }
    auto* process = new QProcess;
    run->process = process;
    process->setProgram(run->program);
    process->setArguments(run->arguments);
    if (!run->workingFolder.isEmpty())
        process->setWorkingDirectory(run->workingFolder);
    // The output is taken as it comes, so that what the program prints is counted before it piles
    // up in the process's buffers.
    const auto take = [run, process] {
        if (run->outcome == SharedRun::Outcome::TooLarge)
            return;
        run->output.standardOutput += process->readAllStandardOutput();
        run->output.standardError += process->readAllStandardError();
        if (run->output.standardOutput.size() + run->output.standardError.size() <=
            maxRunOutputBytes)
            return;
        run->outcome = SharedRun::Outcome::TooLarge;
        run->output = ProcessOutput{};
        process->kill();
    };
    QObject::connect(process, &QProcess::readyReadStandardOutput, take);
    QObject::connect(process, &QProcess::readyReadStandardError, take);
    QObject::connect(process, &QProcess::errorOccurred,
                     [run, process](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         run->outcome = SharedRun::Outcome::FailedToStart;
                         run->errorString = process->errorString();
                         process->deleteLater();
                         resumeOnUiThread(run);
                     });
    QObject::connect(process, &QProcess::finished, [run, process, take] {
        take();  // what came with the end
        if (run->outcome != SharedRun::Outcome::TooLarge) {
            run->outcome = SharedRun::Outcome::Finished;
            run->output.crashed = process->exitStatus() == QProcess::CrashExit;
            run->output.exitCode = run->output.crashed ? -1 : process->exitCode();
        }
        process->deleteLater();
        resumeOnUiThread(run);
    });
    process->start(QIODevice::ReadOnly);
}

// Kills the run's program, if it runs, before returning: a run stopped while the panel ends must
// not leave its program behind once the panel has gone.
void killFromUiThread(const std::shared_ptr<SharedRun>& run) {
    const auto kill = [run] {
        if (run->process)
            run->process->kill();
    };
    QObject& context = processThread();
    if (QThread::currentThread() == context.thread())
        kill();
    else
        QMetaObject::invokeMethod(&context, kill, Qt::BlockingQueuedConnection);
}

struct RunAwaiter {
    std::shared_ptr<SharedRun> run;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        run->waiting = handle;
        QMetaObject::invokeMethod(
            &processThread(), [run = run] { startOnProcessThread(run); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

}  // namespace

QCoro::Task<ProcessOutput> runProcess(QString program, QStringList arguments, std::stop_token stop,
                                      QString workingFolder) {
    ProcessOutput output;
    if (stop.stop_requested()) {
        // Asked to stop before it began: the program is not started at all.
        output.crashed = true;
        output.exitCode = -1;
        co_return output;
    }
    auto run = std::make_shared<SharedRun>();
    run->program = program;
    run->arguments = arguments;
    run->workingFolder = workingFolder;
    run->stop = stop;
    {
        // Armed before the start: a stop while the program starts or runs kills it.
        std::stop_callback kill(stop, [run] { killFromUiThread(run); });
        // Named awaiters: g++ 12 destroys a braced temporary inside co_await twice.
        RunAwaiter running{run};
        co_await running;
    }
    switch (run->outcome) {
        case SharedRun::Outcome::Stopped:
            output.crashed = true;
            output.exitCode = -1;
            co_return output;
        case SharedRun::Outcome::FailedToStart:
            throw CliStartError(QStringLiteral("could not start %1: %2")
                                    .arg(program, run->errorString)
                                    .toStdString());
        case SharedRun::Outcome::TooLarge:
            throw CliOutputTooLargeError(QStringLiteral("%1 printed more than %2 bytes")
                                             .arg(program)
                                             .arg(maxRunOutputBytes)
                                             .toStdString());
        case SharedRun::Outcome::Finished:
            break;
    }
    co_return std::move(run->output);
}

}  // namespace proctyl
