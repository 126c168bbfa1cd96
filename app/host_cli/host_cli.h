#pragma once

#include <QCoroTask>
#include <QJsonObject>
#include <QStringList>
#include <optional>
#include <stop_token>

#include "cli_result.h"

namespace proctyl {

// The bridge to the exam server's host tool: the only code that starts it. Holders and screens
// use this interface; tests replace it with a scripted tool.
class HostCli {
public:
    virtual ~HostCli() = default;

    // Whether the tool's executable exists (tested on the file system at each call).
    virtual bool available() const = 0;
    // Runs the tool with "--lang", the tool language, then `arguments`, and collects its whole
    // output. A stop request kills the tool; the run then ends with a non-zero exit code and the
    // caller that asked for the stop decides what it means.
    virtual QCoro::Task<CliResult> run(QStringList arguments, std::stop_token stop = {}) = 0;
    // The same run, with administrator rights, through PowerShell.
    virtual QCoro::Task<CliResult> runElevated(QStringList arguments) = 0;
    // The progress file of an update for the server's log folder, read without holding the UI
    // thread: its object, or none when it cannot be read or is not JSON, and none without a log
    // folder. JSON that is not an object throws JsonTypeError.
    virtual QCoro::Task<std::optional<QJsonObject>> readUpdateStatus(QString logDir) const = 0;
    // Starts the control panel again and ends this one at once.
    [[noreturn]] virtual void relaunchApp() = 0;
};

}  // namespace proctyl
