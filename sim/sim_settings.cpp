/*
 * Loads the settings file on top of the defaults in SimSettings. Each entry is checked by key and
 * value together, and the first one that does not fit ends the load with a usage error, so no
 * partly read settings reach the caller. Keys absent from the file keep their defaults.
 */
#include "sim_settings.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <climits>
#include <optional>

#include "json_file.h"
#include "sim_error.h"

namespace {

// Names match exactly, case included. An unknown name gives nullopt, which the caller turns into
// an error.
std::optional<UpdateEnd> updateEndNamed(const QString& name) {
    if (name == u"done") {
        return UpdateEnd::Done;
    }
    if (name == u"rolledBack") {
        return UpdateEnd::RolledBack;
    }
    if (name == u"failed") {
        return UpdateEnd::Failed;
    }
    if (name == u"returned") {
        return UpdateEnd::Returned;
    }
    if (name == u"never") {
        return UpdateEnd::Never;
    }
    return std::nullopt;
}

// toInt() gives 0 for a number that is not a whole int, so 2.5 is compared with 0 and refused.
bool isMilliseconds(const QJsonValue& v) {
    return v.isDouble() && v.toDouble() >= 0 && v.toDouble() <= INT_MAX &&
           v.toDouble() == double(v.toInt());
}

}  // namespace

SimSettings loadSettings(const SimPaths& paths, Lang lang) {
    SimSettings settings;
    const std::optional<QByteArray> bytes = readFileBytes(paths.settingsFile());
    if (!bytes) {
        // A missing or unreadable file is no error: the defaults apply.
        return settings;
    }
    const auto unusable = [&](const QString& what) {
        return SimError{exit_code::usage,
                        text(lang, Text::SettingsUnusable)
                            .arg(QDir::toNativeSeparators(paths.settingsFile()), what)};
    };
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes);
    if (!doc.isObject()) {
        throw unusable(QStringLiteral("JSON"));
    }
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        const QJsonValue v = it.value();
        if (key == u"commandMs" && isMilliseconds(v)) {
            settings.commandMs = v.toInt();
        } else if (key == u"updateStepMs" && isMilliseconds(v)) {
            settings.updateStepMs = v.toInt();
        } else if (key == u"latest" && v.isString()) {
            settings.latest = v.toString();
        } else if (key == u"updateEnd" && updateEndNamed(v.toString())) {
            // A value that is not a string reads as an empty one, which matches no name, so it is
            // refused below.
            settings.updateEnd = *updateEndNamed(v.toString());
        } else if (key == u"examOpen" && v.isBool()) {
            settings.examOpen = v.toBool();
        } else if (key == u"checkFails" && v.isBool()) {
            settings.checkFails = v.toBool();
        } else {
            throw unusable(key);
        }
    }
    return settings;
}
