// A stand-in for "powershell" on Linux, for the panel's elevated run. It accepts only the command
// text the panel sends, splits the argument list as Start-Process and the started program's C
// runtime would on Windows, and runs the program "with administrator rights": with
// TALVIR_SIM_ELEVATED=1 in its environment.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <cstdio>

#include "elevated_start.h"
#include "windows_command_line.h"

namespace {

int fail(const QString& message) {
    std::fputs(qPrintable(message + u'\n'), stderr);
    return 1;
}

void logArguments(const QStringList& args) {
    const QString logPath = qEnvironmentVariable("TALVIR_FAKE_POWERSHELL_LOG");
    if (logPath.isEmpty()) {
        return;
    }
    QFile log(logPath);
    if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        log.write(QJsonDocument(QJsonArray::fromStringList(args)).toJson(QJsonDocument::Compact) +
                  '\n');
    }
}

int runElevated(const ElevatedStart& start) {
    // Start-Process joins the list with single spaces into one command line; the program's C
    // runtime splits it again.
    QProcess program;
    program.setProgram(start.filePath);
    program.setArguments(splitWindowsCommandLine(start.argumentList.join(u' ')));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TALVIR_SIM_ELEVATED"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start();
    if (!program.waitForStarted(-1)) {
        return fail(
            QStringLiteral("Start-Process : This command cannot be run due to the error: "
                           "The system cannot find the file specified."));
    }
    program.waitForFinished(-1);
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    logArguments(args);
    if (args.size() != 3 || args[0] != u"-NoProfile" || args[1] != u"-Command") {
        return fail(QStringLiteral(
            "powershell (stand-in): expected exactly -NoProfile -Command \"<command text>\""));
    }
    const ElevatedStartParse parsed = parseElevatedStart(args[2]);
    if (!parsed.start) {
        return fail(parsed.error);
    }
    if (qEnvironmentVariable("TALVIR_FAKE_POWERSHELL_REFUSE") == u"1") {
        return fail(
            QStringLiteral("Start-Process : This command cannot be run due to the error: "
                           "The operation was canceled by the user."));
    }
    return runElevated(*parsed.start);
}
