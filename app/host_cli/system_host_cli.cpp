/*
 * Runs the host tool as a child process and turns the raw bytes it prints into a CliResult. Both
 * kinds of run build their arguments with commandLine and wait for runProcess, but a plain run
 * starts the tool itself while an elevated one starts PowerShell, which starts the tool. The
 * update status comes from a file in the log folder instead, so reading it starts no process.
 */
#include "system_host_cli.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

#include "app/json/json_text.h"
#include "app/json/text_decoding.h"
#include "cli_errors.h"
#include "cli_paths.h"
#include "process_run.h"
#include "windows_quoting.h"

namespace proctyl {

namespace {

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

// The language is asked for on each call, so a switch applies from the next run on. With "vi", the
// arguments "status --json" become "--lang vi status --json".
QStringList SystemHostCli::commandLine(const QStringList& arguments) const {
    QStringList full{QStringLiteral("--lang"), language_()};
    full += arguments;
    return full;
}

QCoro::Task<CliResult> SystemHostCli::run(QStringList arguments, std::stop_token stop) {
    const ProcessOutput output = co_await runProcess(cliPath_, commandLine(arguments), stop);
    // Decoding comes after the run, whatever the exit code, so unreadable bytes on either stream
    // throw and the exit code is lost with them.
    co_return CliResult{output.exitCode, strictText(output.standardOutput, "output"),
                        strictText(output.standardError, "error output")};
}

QCoro::Task<CliResult> SystemHostCli::runElevated(QStringList arguments) {
    const QStringList powerShellArguments{QStringLiteral("-NoProfile"), QStringLiteral("-Command"),
                                          elevatedCommand(cliPath_, commandLine(arguments))};
    // No stop token is passed, so a caller cannot cancel an elevated run.
    const ProcessOutput output =
        co_await runProcess(QStringLiteral("powershell"), powerShellArguments);
    // These streams belong to PowerShell, not to the elevated tool, hence the system code page
    // instead of strict UTF-8. The exit code is the tool's own, passed on by the script.
    co_return CliResult{output.exitCode, decodeSystemCodePage(output.standardOutput),
                        decodeSystemCodePage(output.standardError)};
}

std::optional<QJsonObject> SystemHostCli::readUpdateStatus(const QString& logDir) const {
    QFile file(updateStatusPathFor(logDir, nativePathStyle()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll gives no sign of a failure in its result, so a partial read shows only here.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    const auto text = decodeUtf8Strictly(bytes);
    if (!text)
        return std::nullopt;
    const auto value = parseJsonValue(*text);
    if (!value)
        return std::nullopt;  // missing or half written: the caller keeps waiting
    // Complete JSON of another kind is an error, not a reason to wait.
    if (!value->isObject())
        throw JsonTypeError("update-status.json is not a JSON object");
    return value->toObject();
}

void SystemHostCli::relaunchApp() {
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    // _Exit runs no destructors or exit handlers and need not flush C streams, so they are flushed
    // by hand first.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace proctyl
