#pragma once

#include <functional>

#include "host_cli.h"

namespace proctyl {

// The one implementation of the bridge: real child processes of the tool at `cliPath`, each
// given the language that `language` tells at the moment it starts (the tool's language of the
// interface language).
class SystemHostCli final : public HostCli {
public:
    SystemHostCli(QString cliPath, std::function<QString()> language)
        : cliPath_(std::move(cliPath)), language_(std::move(language)) {}

    const QString& cliPath() const { return cliPath_; }
    // What a run of `arguments` passes to the tool: "--lang", the language, then `arguments`.
    QStringList commandLine(const QStringList& arguments) const;

    bool available() const override;
    QCoro::Task<CliResult> run(QStringList arguments, std::stop_token stop = {}) override;
    QCoro::Task<CliResult> runElevated(QStringList arguments) override;
    QCoro::Task<std::optional<QJsonObject>> readUpdateStatus(QString logDir) const override;
    [[noreturn]] void relaunchApp() override;

private:
    QString cliPath_;
    std::function<QString()> language_;
};

// The tool beside the running control panel's executable.
QString findCliPath();

}  // namespace proctyl
