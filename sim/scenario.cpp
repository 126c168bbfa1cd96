/*
 * Finds the scripted answer for one run of a command and remembers how far each array of answers
 * has been used. The scenario file is read once and checked in full, then the entry for the
 * command is converted. Only arrays need the progress file, which holds a hash of the scenario and
 * a count per command, and which is read and rewritten under one StateLock.
 */
#include "scenario.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <climits>

#include "json_file.h"
#include "sim_error.h"
#include "state_lock.h"

namespace {

// The keys a scenario may contain. "reset" and "setup-done" are not among them, so a scenario that
// names either is refused.
const QStringList commandKeys{
    "status", "doctor", "update --check", "update", "start", "restart", "stop", "enable", "disable",
};

// The range is tested before the cast, because casting a double that does not fit qint64 is
// undefined. 2.0 passes; 2.5 becomes 2 in the cast and no longer compares equal.
bool isWholeNumber(const QJsonValue& v, double max) {
    return v.isDouble() && v.toDouble() >= 0 && v.toDouble() <= max &&
           v.toDouble() == double(qint64(v.toDouble()));
}

// Whitespace may separate the digits: "0a ff" gives two bytes. The digits are checked first
// because fromHex() skips invalid characters instead of failing. An empty text gives an empty
// array, not nullopt.
std::optional<QByteArray> bytesFromHex(const QString& hex) {
    QString digits = hex;
    digits.remove(QRegularExpression(QStringLiteral("\\s")));
    if (digits.size() % 2 != 0 ||
        !QRegularExpression(QStringLiteral("^[0-9A-Fa-f]*$")).match(digits).hasMatch()) {
        return std::nullopt;
    }
    return QByteArray::fromHex(digits.toLatin1());
}

class ScenarioReader {
public:
    ScenarioReader(const SimPaths& paths, Lang lang) : paths_(paths), lang_(lang) {}

    SimError unusable(const QString& what) const {
        return SimError{exit_code::usage,
                        text(lang_, Text::ScenarioUnusable)
                            .arg(QDir::toNativeSeparators(paths_.scenarioFile()), what)};
    }

    // Serves both the check of the whole file and the final conversion, so the two apply the same
    // rules. The path in "where", such as update[1], goes into the error message.
    ScenarioAnswer answer(const QJsonValue& value, const QString& command,
                          const QString& where) const {
        if (!value.isObject()) {
            throw unusable(where);
        }
        ScenarioAnswer a;
        QByteArray hexBytes;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString field = it.key();
            const QJsonValue v = it.value();
            const bool forUpdate = command == u"update";
            // toInt() gives 0 for a number that is not a whole int, so 1.5 is compared with 0 and
            // ends in the error branch.
            if (field == u"exitCode" && v.isDouble() && v.toDouble() == double(v.toInt())) {
                a.exitCode = v.toInt();
            } else if (field == u"stdout" && v.isString()) {
                // Prepending here and appending for "stdoutHex" puts the text first whichever
                // field comes up first.
                a.out = a.out.value_or(QByteArray()).prepend(v.toString().toUtf8());
            } else if (field == u"stdoutHex" && v.isString() && bytesFromHex(v.toString())) {
                a.out = a.out.value_or(QByteArray()).append(*bytesFromHex(v.toString()));
            } else if (field == u"stdoutRepeat" && isWholeNumber(v, INT_MAX)) {
                a.outRepeat = v.toInt();
            } else if (field == u"stderr" && v.isString()) {
                a.err = v.toString().toUtf8();
            } else if (field == u"delayMs" && isWholeNumber(v, 1e15)) {
                // The limit of 1e15 lies below 2^53, so a double holds each whole number in the
                // range exactly.
                a.delayMs = qint64(v.toDouble());
            } else if (field == u"waitFor" && v.isString() && !v.toString().isEmpty() &&
                       !v.toString().contains(u'/') && !v.toString().contains(u'\\')) {
                a.waitFor = v.toString();
            } else if (field == u"needsAdmin" && v.isBool()) {
                a.needsAdmin = v.toBool();
            } else if (field == u"killAfterStdout" && v.isBool()) {
                a.killAfterStdout = v.toBool();
            } else if (field == u"halfWrittenProgress" && forUpdate && v.isBool()) {
                a.halfWrittenProgress = v.toBool();
            } else if (field == u"progressNotObject" && forUpdate && v.isBool()) {
                a.progressNotObject = v.toBool();
            } else {
                // Each branch tests name and value together, so a known field with a bad value
                // ends up here like an unknown one.
                throw unusable(where + '.' + field);
            }
        }
        return a;
    }

    // Checks the whole file, not just the entry for this run, so that a typo anywhere shows on
    // the first run.
    QJsonObject validated(const QByteArray& bytes) const {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        if (!doc.isObject()) {
            throw unusable(QStringLiteral("JSON"));
        }
        const QJsonObject scenario = doc.object();
        for (auto it = scenario.begin(); it != scenario.end(); ++it) {
            const QString command = it.key();
            if (!commandKeys.contains(command)) {
                throw unusable(command);
            }
            if (it.value().isArray()) {
                const QJsonArray answers = it.value().toArray();
                for (qsizetype i = 0; i < answers.size(); ++i) {
                    // The result is dropped; the call is made for the error it throws.
                    answer(answers[i], command, QStringLiteral("%1[%2]").arg(command).arg(i));
                }
            } else if (!it.value().isNull()) {
                answer(it.value(), command, command);
            }
        }
        return scenario;
    }

private:
    const SimPaths& paths_;
    Lang lang_;
};

// Progress belongs to one content of the scenario file: a test that writes a new scenario
// starts its arrays from the first answer, not where the old file left off.
QString fingerprint(const QByteArray& bytes) {
    // A change of a single byte, even in whitespace, gives another value and so restarts the
    // arrays.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

}  // namespace

Reply ScenarioAnswer::reply() const {
    return Reply{.exitCode = exitCode.value_or(exit_code::ok),
                 .out = out.value_or(QByteArray()),
                 .outRepeat = outRepeat,
                 .err = err.value_or(QByteArray())};
}

std::optional<ScenarioAnswer> takeScenarioAnswer(const SimPaths& paths, Lang lang,
                                                 const QString& command) {
    const std::optional<QByteArray> bytes = readFileBytes(paths.scenarioFile());
    if (!bytes) {
        return std::nullopt;
    }
    const ScenarioReader reader(paths, lang);
    const QJsonValue entry = reader.validated(*bytes).value(command);
    if (entry.isObject()) {
        return reader.answer(entry, command, command);
    }
    if (!entry.isArray()) {
        return std::nullopt;
    }

    const QJsonArray answers = entry.toArray();
    // Held until the return, so that reading the count, raising it and writing it back are one
    // step. Otherwise two runs could read the same count and take the same answer.
    const StateLock lock(paths, lang);
    QJsonObject progress = readJsonObject(paths.scenarioProgress()).value_or(QJsonObject());
    const QString scenarioId = fingerprint(*bytes);
    if (progress.value("scenario").toString() != scenarioId) {
        // Drops the counts of all commands, not just this one.
        progress = QJsonObject{{"scenario", scenarioId}};
    }
    QJsonObject used = progress.value("used").toObject();
    // A missing count reads as 0. With two answers the runs get index 0, then 1; the third finds 2
    // and leaves without writing.
    const int next = used.value(command).toInt();
    if (next >= answers.size()) {
        return std::nullopt;
    }
    used[command] = next + 1;
    progress["used"] = used;
    // Saved before the answer is acted on, so a run that is killed later has still used it up.
    writeJsonAtomically(paths.scenarioProgress(), progress, lang);
    return reader.answer(answers[next], command, QStringLiteral("%1[%2]").arg(command).arg(next));
}

void forgetScenarioProgress(const SimPaths& paths, Lang lang) {
    // Without the lock the removal could fall between another run's read and write, and the old
    // counts would come back.
    const StateLock lock(paths, lang);
    QFile::remove(paths.scenarioProgress());
}
