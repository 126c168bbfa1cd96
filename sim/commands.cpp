/*
 * Carries out one simulator command and returns its Reply. The commands work together only through
 * the state stored under the paths and language of the context: one changes it, a later one reads
 * it. An unknown command is thrown as a SimError, whereas a start without an installation is an
 * ordinary failure reply.
 */
#include "commands.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include "doctor.h"
#include "scenario.h"
#include "sim_error.h"
#include "sim_state.h"

namespace {

QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Both flags change in one step, so these commands never store a server that runs without
// responding.
void setServing(const CommandContext& c, bool serving) {
    changeState(c.paths, c.lang, [serving](QJsonObject& s) {
        s["running"] = serving;
        s["responding"] = serving;
    });
}

Reply startServer(const CommandContext& c, bool restart) {
    // Checked before any change, so a refused restart leaves the state alone. A missing key reads
    // as false.
    if (!readState(c.paths, c.lang).value("installed").toBool()) {
        return failure(exit_code::failed, text(c.lang, Text::NotInstalled));
    }
    if (restart) {
        // A status read during a restart sees the server down, as it would be.
        setServing(c, false);
    }
    // The wait comes before the flags are set: during a plain start, a status read still shows the
    // old state.
    QThread::msleep(c.settings.commandMs);
    setServing(c, true);
    return success();
}

Reply checkForUpdate(const CommandContext& c) {
    const QJsonValue version = readState(c.paths, c.lang).value("version");
    QJsonObject answer;
    if (version.isString()) {
        answer["current"] = version;
    }
    if (c.settings.checkFails) {
        answer["available"] = false;
        answer["error"] = text(c.lang, Text::UpdateCheckFailed);
    } else {
        answer["latest"] = c.settings.latest;
        // Any difference counts, not just a newer version: "1.3" installed with "1.2" as latest is
        // available too. Without a stored version the text is empty, which differs from any
        // non-empty latest.
        answer["available"] = version.toString() != c.settings.latest;
    }
    return success(json(answer));
}

Reply setAutostart(const CommandContext& c, bool on) {
    changeState(c.paths, c.lang, [on](QJsonObject& s) { s["autostart"] = on; });
    return success();
}

Reply reset(const CommandContext& c) {
    resetState(c.paths, c.lang);
    forgetScenarioProgress(c.paths, c.lang);
    // The progress file is not kept per language, unlike the two things cleared above. Its absence
    // is no error, as the result is ignored.
    QFile::remove(c.paths.progressFile());
    return success();
}

}  // namespace

Reply runCommand(const QString& command, const CommandContext& c) {
    if (command == u"status") {
        return success(stateBytes(c.paths, c.lang));
    }
    if (command == u"doctor") {
        return success(json(doctorReport(readState(c.paths, c.lang), c.lang)));
    }
    // The option is part of the command text, and comparisons are exact, so this and "update"
    // cannot be confused.
    if (command == u"update --check") {
        return checkForUpdate(c);
    }
    if (command == u"update") {
        return runUpdate(c.paths, c.lang, c.settings, c.progressFaults);
    }
    if (command == u"start" || command == u"restart") {
        return startServer(c, command == u"restart");
    }
    if (command == u"stop") {
        // The server still reads as serving during the wait. Nothing asks whether it was installed
        // or running, so a repeated stop succeeds too.
        QThread::msleep(c.settings.commandMs);
        setServing(c, false);
        return success();
    }
    if (command == u"enable" || command == u"disable") {
        return setAutostart(c, command == u"enable");
    }
    if (command == u"reset") {
        return reset(c);
    }
    if (command == u"setup-done") {
        changeState(c.paths, c.lang, [](QJsonObject& s) { s["rootExists"] = true; });
        return success();
    }
    throw SimError{exit_code::usage, text(c.lang, Text::UnknownCommand).arg(command)};
}
