#pragma once

#include <QCoroTimer>
#include <chrono>
#include <map>

#include "app/host_cli/system_host_cli.h"

namespace faults {

// The real bridge to the simulated tool, counting each run until its caller has taken the result.
// A run's process can be gone well before that: it is reaped on the bridge's thread and its end
// reaches the page in an event of its own. `lag` holds each result back that much longer, as a
// busy machine does.
class ObservedHostCli final : public proctyl::HostCli {
public:
    explicit ObservedHostCli(const QString& simPath)
        : real_(simPath, [] { return QStringLiteral("en"); }) {}

    std::chrono::milliseconds lag{0};
    // What reads of the progress file are counted as (they run off the UI thread too).
    static inline const QString progressRead = QStringLiteral("read of the progress file");

    // Runs of `command` (the arguments after the language, e.g. "status --json"; "+" before them
    // for an elevated run) started, and those whose result the caller has.
    int started(const QString& command) const { return count(started_, command); }
    int taken(const QString& command) const { return count(taken_, command); }
    int inFlight(const QString& command) const { return started(command) - taken(command); }
    int inFlight() const {
        int runs = 0;
        for (const auto& [command, count] : started_) runs += count - taken(command);
        return runs;
    }

    bool available() const override { return real_.available(); }
    QCoro::Task<proctyl::CliResult> run(QStringList arguments, std::stop_token stop) override {
        const Counted counted(*this, arguments.join(u' '));
        proctyl::CliResult result = co_await real_.run(arguments, stop);
        if (lag > std::chrono::milliseconds::zero())
            co_await QCoro::sleepFor(lag);
        co_return result;
    }
    QCoro::Task<proctyl::CliResult> runElevated(QStringList arguments) override {
        const Counted counted(*this, QStringLiteral("+") + arguments.join(u' '));
        co_return co_await real_.runElevated(arguments);
    }
    QCoro::Task<std::optional<QJsonObject>> readUpdateStatus(QString logDir) const override {
        auto* self = const_cast<ObservedHostCli*>(this);
        const Counted counted(*self, progressRead);
        co_return co_await real_.readUpdateStatus(std::move(logDir));
    }
    [[noreturn]] void relaunchApp() override { std::abort(); }

private:
    // From the run's start until the caller resumes with its result (or its error).
    struct Counted {
        Counted(ObservedHostCli& cli, QString command) : cli(cli), command(std::move(command)) {
            ++cli.started_[this->command];
        }
        ~Counted() { ++cli.taken_[command]; }
        ObservedHostCli& cli;
        const QString command;
    };
    static int count(const std::map<QString, int>& counts, const QString& command) {
        const auto it = counts.find(command);
        return it == counts.end() ? 0 : it->second;
    }

    proctyl::SystemHostCli real_;
    std::map<QString, int> started_;
    std::map<QString, int> taken_;
};

}  // namespace faults
