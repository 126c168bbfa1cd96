/*
 * Runs the host tool as a child process and hands back its exit code and decoded text. Both kinds
 * of run build their arguments with commandLine and await runProcess: the plain one starts the
 * tool itself, the elevated one starts PowerShell, which starts the tool in turn. An exception
 * from runProcess passes through to the caller, while a nonzero exit code is an ordinary result.
 */
#include "system_host_cli.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

#include "app/json/text_decoding.h"
#include "cli_errors.h"
#include "cli_paths.h"
#include "powershell_path.h"
#include "process_run.h"
#include "progress_file.h"
#include "windows_quoting.h"

namespace proctyl {

namespace {

// One malformed byte fails the whole run, even after exit code 0; `stream` only words the message.
QString strictText(const QByteArray& bytes, const char* stream) {
    auto text = decodeUtf8Strictly(bytes);
    if (!text)
        throw CliOutputEncodingError(std::string("the host tool's ") + stream +
                                     " is not valid UTF-8");
    return *text;
}

}  // namespace

QString findCliPath() {
    return cliPathFor(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()),
                      nativePathStyle());
}

bool SystemHostCli::available() const {
    return QFileInfo(cliPath_).isFile();
}

// The language is asked for on each call, so a change reaches the next run: with "de", {"status",
// "--json"} becomes --lang de status --json.
QStringList SystemHostCli::commandLine(const QStringList& arguments) const {
    QStringList full{QStringLiteral("--lang"), language_()};
    full += arguments;
    return full;
}

QCoro::Task<CliResult> SystemHostCli::run(QStringList arguments, std::stop_token stop) {
    const ProcessOutput output = co_await runProcess(cliPath_, commandLine(arguments), stop);
    co_return CliResult{output.exitCode, strictText(output.standardOutput, "output"),
                        strictText(output.standardError, "error output")};
}

QCoro::Task<CliResult> SystemHostCli::runElevated(QStringList arguments) {
    const QStringList powerShellArguments{QStringLiteral("-NoProfile"), QStringLiteral("-Command"),
                                          elevatedCommand(cliPath_, commandLine(arguments))};
    // In the tool's own folder: the elevated tool takes PowerShell's working folder, and the
    // panel's may be one that anybody can write to.
    const ProcessOutput output = co_await runProcess(powerShellPath(), powerShellArguments, {},
                                                     parentFolder(cliPath_, nativePathStyle()));
    // These bytes are PowerShell's own, not those of the tool in its hidden window, so
    // strictText's UTF-8 rule is not applied.
    co_return CliResult{output.exitCode, decodeSystemCodePage(output.standardOutput),
                        decodeSystemCodePage(output.standardError)};
}

QCoro::Task<std::optional<QJsonObject>> SystemHostCli::readUpdateStatus(QString logDir) const {
    co_return co_await readProgressFileFor(std::move(logDir));
}

void SystemHostCli::relaunchApp() {
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    // _Exit runs no destructors or exit handlers and need not flush stdio, so buffered output is
    // written out first.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace proctyl
