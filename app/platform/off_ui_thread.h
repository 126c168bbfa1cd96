#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <QThreadPool>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace proctyl {

namespace off_ui_thread {

// Shared by the coroutine and the worker: QCoro 0.8 copies an awaiter given as an lvalue. The
// worker writes the outcome before it posts the resumption to the UI thread.
template <typename Result>
struct Work {
    std::function<Result()> run;
    std::optional<Result> result;
    std::exception_ptr error;
    std::coroutine_handle<> waiting;
};

template <typename Result>
struct Awaiter {
    std::shared_ptr<Work<Result>> work;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        work->waiting = handle;
        QThreadPool::globalInstance()->start([work = work] {
            try {
                work->result.emplace(work->run());
            } catch (...) {
                work->error = std::current_exception();
            }
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [work] { work->waiting.resume(); },
                Qt::QueuedConnection);
        });
    }
    void await_resume() const noexcept {}
};

}  // namespace off_ui_thread

// Runs `run` on a thread of Qt's pool and resumes on the UI thread with its result (or its
// exception): for work that may take long on a file the panel does not control.
template <typename Result>
QCoro::Task<Result> runOffUiThread(std::function<Result()> run) {
    auto work = std::make_shared<off_ui_thread::Work<Result>>();
    work->run = std::move(run);
    // Named awaiters: g++ 12 destroys a braced temporary inside co_await twice.
    off_ui_thread::Awaiter<Result> done{work};
    co_await done;
    if (work->error)
        std::rethrow_exception(work->error);
    co_return std::move(*work->result);
}

}  // namespace proctyl
