#pragma once

#include "host_cli.h"

namespace proctyl {

// The one implementation of the bridge: real child processes of the tool at `cliPath`.
class SystemHostCli final : public HostCli {
public:
    explicit SystemHostCli(QString cliPath) : cliPath_(std::move(cliPath)) {}

    const QString& cliPath() const { return cliPath_; }

    bool available() const override;
    QCoro::Task<CliResult> run(QStringList arguments, std::stop_token stop = {}) override;
    QCoro::Task<CliResult> runElevated(QStringList arguments) override;
    std::optional<QJsonObject> readUpdateStatus(const QString& logDir) const override;
    [[noreturn]] void relaunchApp() override;

private:
    QStringList withLanguage(const QStringList& arguments) const;

    QString cliPath_;
};

// The tool beside the running control panel's executable.
QString findCliPath();

}  // namespace proctyl
