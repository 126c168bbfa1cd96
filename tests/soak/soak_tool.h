#pragma once

#include <QScopeGuard>
#include <map>
#include <optional>

#include "app/host_cli/system_host_cli.h"

namespace soak {

// The simulated tool for the soak test. Commands, machine checks, update checks, update runs and
// the progress file are real runs and reads of the simulator; of the status reads, every
// `realStatusEvery`-th is real, and so is the first one after any other real run (which may have
// changed the server). The others answer with the output of the last real status read: an hour
// of refreshes as real processes would take minutes, and the refresh path of the panel is the
// same for both.
class SoakTool final : public proctyl::HostCli {
public:
    SoakTool(const QString& simPath, int realStatusEvery)
        : real_(simPath, [] { return QStringLiteral("en"); }), realStatusEvery_(realStatusEvery) {}

    int statusReads = 0;

    // No run and no read of the progress file (which comes back through the event queue) out.
    bool idle() const { return inFlight_ == 0 && fileReadsInFlight_ == 0; }
    bool updating() const { return updatesInFlight_ > 0; }
    // Real runs by their arguments (without the language), elevated ones after a "+".
    std::map<QString, int> runsOf;

    bool available() const override { return real_.available(); }

    QCoro::Task<proctyl::CliResult> run(QStringList arguments, std::stop_token stop) override {
        const bool status = arguments.value(0) == u"status";
        if (status) {
            const bool due = statusReads++ % realStatusEvery_ == 0;
            if (lastStatus_ && !due && !stale_) {
                // A copy: QCoro 0.8 moves from any lvalue given to co_return.
                proctyl::CliResult answer = *lastStatus_;
                co_return answer;
            }
        }
        const InFlight counted(*this, arguments, QString());
        proctyl::CliResult result = co_await real_.run(arguments, stop);
        if (status) {
            lastStatus_ = result;
            stale_ = false;
        } else {
            stale_ = true;
        }
        co_return result;
    }

    QCoro::Task<proctyl::CliResult> runElevated(QStringList arguments) override {
        const InFlight counted(*this, arguments, QStringLiteral("+"));
        proctyl::CliResult result = co_await real_.runElevated(arguments);
        stale_ = true;
        co_return result;
    }

    QCoro::Task<std::optional<QJsonObject>> readUpdateStatus(QString logDir) const override {
        ++fileReadsInFlight_;
        const auto back = qScopeGuard([this] { --fileReadsInFlight_; });
        co_return co_await real_.readUpdateStatus(std::move(logDir));
    }

    [[noreturn]] void relaunchApp() override { std::abort(); }

private:
    // One real run, from its start to its end (also when it throws).
    struct InFlight {
        InFlight(SoakTool& tool, const QStringList& arguments, const QString& mark)
            : tool(tool), update(arguments == QStringList{QStringLiteral("update")}) {
            ++tool.inFlight_;
            tool.updatesInFlight_ += update;
            ++tool.runsOf[mark + arguments.join(u' ')];
        }
        ~InFlight() {
            --tool.inFlight_;
            tool.updatesInFlight_ -= update;
        }
        SoakTool& tool;
        const bool update;
    };

    proctyl::SystemHostCli real_;
    int realStatusEvery_;
    int inFlight_ = 0;
    int updatesInFlight_ = 0;
    mutable int fileReadsInFlight_ = 0;
    bool stale_ = false;
    std::optional<proctyl::CliResult> lastStatus_;
};

}  // namespace soak
