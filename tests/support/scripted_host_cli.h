#pragma once

#include <QJsonObject>
#include <deque>
#include <map>
#include <optional>
#include <stop_token>
#include <variant>
#include <vector>

#include "app/host_cli/host_cli.h"
#include "state/manual_scheduler.h"
#include "support/completer.h"

namespace testing_support {

// A host tool whose every run the test answers: at once from a queue of scripted answers, or by
// hand through the run's completer. Records each run with its time on the test's clock.
class ScriptedHostCli final : public proctyl::HostCli {
public:
    using Answer = std::variant<proctyl::CliResult, std::exception_ptr>;

    struct Run {
        QStringList arguments;  // without the language, which the real bridge adds
        bool elevated = false;
        long long startedAtMs = 0;
        Completer<proctyl::CliResult> reply;
        bool stopped = false;
    };

    explicit ScriptedHostCli(state::ManualScheduler* clock = nullptr) : clock_(clock) {}

    bool present = true;
    std::vector<std::shared_ptr<Run>> runs;
    // Answers given at once, in order, to the next runs; when empty, runs wait for the test.
    std::deque<Answer> scripted;
    // When set, every run without a scripted answer gets this one.
    std::optional<Answer> always;
    // The same, for the runs of one command only (its first argument): consulted first.
    std::map<QString, std::deque<Answer>> scriptedFor;
    std::map<QString, Answer> alwaysFor;
    std::optional<QJsonObject> updateStatus;

    bool available() const override {
        ++availableChecks;
        return present;
    }
    mutable int availableChecks = 0;

    QCoro::Task<proctyl::CliResult> run(QStringList arguments, std::stop_token stop) override {
        co_return co_await start(std::move(arguments), false, stop);
    }
    QCoro::Task<proctyl::CliResult> runElevated(QStringList arguments) override {
        co_return co_await start(std::move(arguments), true, {});
    }
    QCoro::Task<std::optional<QJsonObject>> readUpdateStatus(QString) const override {
        co_return updateStatus;
    }
    [[noreturn]] void relaunchApp() override { std::abort(); }

    // The runs whose arguments start with `command`.
    std::vector<std::shared_ptr<Run>> runsOf(const QString& command) const {
        std::vector<std::shared_ptr<Run>> found;
        for (const auto& run : runs)
            if (!run->arguments.isEmpty() && run->arguments.first() == command)
                found.push_back(run);
        return found;
    }

    static proctyl::CliResult result(int exitCode, const QString& out = {},
                                     const QString& err = {}) {
        return proctyl::CliResult{exitCode, out, err};
    }

private:
    QCoro::Task<proctyl::CliResult> start(QStringList arguments, bool elevated,
                                          std::stop_token stop) {
        auto run = std::make_shared<Run>();
        run->arguments = std::move(arguments);
        run->elevated = elevated;
        run->startedAtMs = clock_ ? clock_->now().count() : 0;
        runs.push_back(run);

        std::optional<Answer> answer;
        const QString command = run->arguments.value(0);
        if (auto queue = scriptedFor.find(command);
            queue != scriptedFor.end() && !queue->second.empty()) {
            answer = queue->second.front();
            queue->second.pop_front();
        } else if (auto fixed = alwaysFor.find(command); fixed != alwaysFor.end()) {
            answer = fixed->second;
        } else if (!scripted.empty()) {
            answer = scripted.front();
            scripted.pop_front();
        } else if (always) {
            answer = always;
        }
        if (answer) {
            if (auto* error = std::get_if<std::exception_ptr>(&*answer))
                std::rethrow_exception(*error);
            co_return std::get<proctyl::CliResult>(*answer);
        }
        Completer<proctyl::CliResult> reply = run->reply;
        // Like a killed process: the run ends with a non-zero code.
        std::stop_callback kill(stop, [reply, run] {
            run->stopped = true;
            auto local = reply;
            if (!local.done())
                local.complete(proctyl::CliResult{-1, {}, {}});
        });
        co_return co_await reply.wait();
    }

    state::ManualScheduler* clock_;
};

}  // namespace testing_support
