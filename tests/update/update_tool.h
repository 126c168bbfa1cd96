#pragma once

#include <QJsonObject>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "app/host_cli/host_cli.h"
#include "app/json/json_text.h"
#include "state/manual_scheduler.h"
#include "support/completer.h"

namespace update_testing {

// "Reopen app" in a test: the program would end here.
struct Relaunched : std::runtime_error {
    Relaunched() : std::runtime_error("relaunched") {}
};

// A host tool for the update section: status and update check answer at once from the texts the
// test sets, each "update" run waits for the test (or takes a scripted answer), and
// update-status.json is whatever the test puts in `progressFile`. Every run and every read of the
// progress file is recorded with its time on the test's clock.
class UpdateTool final : public proctyl::HostCli {
public:
    using Answer = std::variant<proctyl::CliResult, std::exception_ptr>;

    struct Run {
        QStringList arguments;
        bool elevated = false;
        long long startedAtMs = 0;
        testing_support::Completer<proctyl::CliResult> reply;
    };

    enum class FileShape { Object, NotAnObject };

    // The clock that times the records; none: every record is at 0.
    state::ManualScheduler* clock = nullptr;

    QString statusJson;
    int statusExitCode = 0;
    QString checkJson = QStringLiteral("{\"current\": \"1.4.2\", \"available\": false}");
    // While set, update checks wait for their reply like "update" runs.
    bool holdChecks = false;
    // Answers for the next "update" runs, in order; without one a run waits for its reply.
    std::deque<Answer> updateAnswers;
    // The content of update-status.json; none while the file is missing or half written.
    std::optional<QJsonObject> progressFile;
    FileShape fileShape = FileShape::Object;

    std::vector<std::shared_ptr<Run>> runs;
    mutable std::vector<long long> fileReadsMs;
    mutable QStringList fileReadDirs;
    int relaunches = 0;

    void setProgress(const QString& state) { progressFile = QJsonObject{{"state", state}}; }

    std::vector<std::shared_ptr<Run>> runsWith(const QStringList& arguments) const {
        std::vector<std::shared_ptr<Run>> found;
        for (const auto& run : runs)
            if (run->arguments == arguments)
                found.push_back(run);
        return found;
    }
    std::size_t statusRuns() const { return runsWith({"status", "--json"}).size(); }
    std::size_t checkRuns() const { return runsWith({"update", "--check", "--json"}).size(); }
    std::vector<std::shared_ptr<Run>> updateRuns() const { return runsWith({"update"}); }

    bool available() const override { return true; }
    QCoro::Task<proctyl::CliResult> run(QStringList arguments, std::stop_token) override {
        co_return co_await start(std::move(arguments), false);
    }
    QCoro::Task<proctyl::CliResult> runElevated(QStringList arguments) override {
        co_return co_await start(std::move(arguments), true);
    }
    QCoro::Task<std::optional<QJsonObject>> readUpdateStatus(QString logDir) const override {
        fileReadsMs.push_back(now());
        fileReadDirs << logDir;
        if (fileShape == FileShape::NotAnObject)
            throw proctyl::JsonTypeError("not an object");
        // A copy: QCoro 0.8 moves from any lvalue given to co_return.
        std::optional<QJsonObject> file = progressFile;
        co_return file;
    }
    [[noreturn]] void relaunchApp() override {
        ++relaunches;
        throw Relaunched();
    }

private:
    QCoro::Task<proctyl::CliResult> start(QStringList arguments, bool elevated) {
        auto run = std::make_shared<Run>();
        run->arguments = arguments;
        run->elevated = elevated;
        run->startedAtMs = now();
        runs.push_back(run);
        if (arguments.value(0) == u"status")
            co_return proctyl::CliResult{statusExitCode, statusJson, {}};
        if (arguments.value(1) == u"--check" && !holdChecks)
            co_return proctyl::CliResult{0, checkJson, {}};
        if (arguments.value(1) != u"--check" && !updateAnswers.empty()) {
            const Answer answer = updateAnswers.front();
            updateAnswers.pop_front();
            if (auto* error = std::get_if<std::exception_ptr>(&answer))
                std::rethrow_exception(*error);
            co_return std::get<proctyl::CliResult>(answer);
        }
        const testing_support::Completer<proctyl::CliResult> reply = run->reply;
        co_return co_await reply.wait();
    }

    long long now() const { return clock ? clock->now().count() : 0; }
};

}  // namespace update_testing
