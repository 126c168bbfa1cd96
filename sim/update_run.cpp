/*
 * Plays an update by writing progress states to a file, with pauses between them, while switching
 * the stored server state off and on. runUpdate removes the old progress file, shows downloading,
 * stopping, installing and verifying, then lets the configured ending set the server state, the
 * last progress state and the reply. With the default step of 1200 ms, the four pauses take 4800
 * ms.
 */
#include "update_run.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include "json_file.h"
#include "sim_error.h"
#include "sim_state.h"

namespace {

class ProgressFile {
public:
    ProgressFile(const SimPaths& paths, Lang lang, const SimSettings& settings,
                 ProgressFaults faults, const QString& from)
        : path_(paths.progressFile()),
          lang_(lang),
          stepMs_(settings.updateStepMs),
          faults_(faults),
          from_(from),
          to_(settings.latest) {}

    // Each call replaces the whole file. With halfWritten the reader first meets a cut-off file
    // for half a step, 600 of 1200 ms, then the full one; the five writes of an update thus add
    // 3000 ms.
    void write(const char* state) const {
        const QByteArray bytes =
            faults_.notObject
                ? QByteArray("[]\n")
                : QJsonDocument(QJsonObject{{"state", state}, {"from", from_}, {"to", to_}})
                      .toJson(QJsonDocument::Indented);
        if (faults_.halfWritten) {
            // Written in place, the way a careless writer leaves a file when a reader looks.
            QFile file(path_);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                file.write(bytes.left(bytes.size() / 2));
                file.close();
            }
            QThread::msleep(stepMs_ / 2);
        }
        writeFileAtomically(path_, bytes, lang_);
    }

    void step(const char* state) const {
        write(state);
        QThread::msleep(stepMs_);
    }

private:
    QString path_;
    Lang lang_;
    int stepMs_;
    ProgressFaults faults_;
    QString from_;
    QString to_;
};

void setServing(QJsonObject& state, bool serving) {
    state["running"] = serving;
    state["responding"] = serving;
}

}  // namespace

Reply runUpdate(const SimPaths& paths, Lang lang, const SimSettings& settings,
                ProgressFaults faults) {
    if (settings.examOpen) {
        return failure(exit_code::examOpen, text(lang, Text::ExamOpen));
    }
    // A file left by an earlier update must not pass for this one's outcome.
    QFile::remove(paths.progressFile());
    if (settings.updateEnd == UpdateEnd::Never) {
        return success();
    }

    const QJsonObject before = readState(paths, lang);
    // Empty when the version is missing or not a string; the Returned ending then picks the
    // wording without a number.
    const QString oldVersion = before.value("version").toString();
    const ProgressFile progress(paths, lang, settings, faults, oldVersion);

    progress.step("downloading");
    // Not step(), so that the server state changes as soon as "stopping" is shown; the pause
    // follows after the change.
    progress.write("stopping");
    changeState(paths, lang, [](QJsonObject& s) { setServing(s, false); });
    QThread::msleep(settings.updateStepMs);
    progress.step("installing");
    progress.step("verifying");

    switch (settings.updateEnd) {
        case UpdateEnd::Done:
            changeState(paths, lang, [&](QJsonObject& s) {
                s["version"] = settings.latest;
                s["cliVersion"] = settings.latest;
                setServing(s, true);
            });
            // Written after the state, so a reader that sees "done" finds the new version already
            // stored.
            progress.write("done");
            return success();
        case UpdateEnd::RolledBack:
            changeState(paths, lang, [](QJsonObject& s) { setServing(s, true); });
            progress.write("rolledBack");
            return success();
        case UpdateEnd::Failed:
            // The new version never got installed: the server is left as it was found.
            changeState(paths, lang, [&](QJsonObject& s) {
                // Just these two keys are put back, so changes another run made to the rest during
                // the update survive.
                s["running"] = before.value("running");
                s["responding"] = before.value("responding");
            });
            progress.write("failed");
            return success();
        case UpdateEnd::Returned:
            changeState(paths, lang, [](QJsonObject& s) { setServing(s, true); });
            progress.write("rolledBack");
            // State and progress match RolledBack; what differs is this failing reply, which
            // carries the message.
            return failure(exit_code::failed,
                           oldVersion.isEmpty()
                               ? text(lang, Text::ReturnedToOldVersion)
                               : text(lang, Text::ReturnedToVersion).arg(oldVersion));
        case UpdateEnd::Never:
            break;
    }
    return success();
}
