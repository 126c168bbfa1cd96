/*
 * Reads whole files and JSON objects, and replaces files through QSaveFile. Failed reads come back
 * as an empty optional, failed writes as a thrown SimError.
 */
#include "json_file.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include "sim_error.h"

std::optional<QByteArray> readFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

std::optional<QJsonObject> readJsonObject(const QString& path) {
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes);
    // A syntax error gives a null document, so this one test covers broken JSON and a top-level
    // array alike.
    if (!doc.isObject()) {
        return std::nullopt;
    }
    return doc.object();
}

void writeFileAtomically(const QString& path, const QByteArray& bytes, Lang lang) {
    QSaveFile file(path);
    // The old file stays in place until commit() succeeds.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw SimError{exit_code::failed, text(lang, Text::WriteFailed).arg(path)};
    }
}

void writeJsonAtomically(const QString& path, const QJsonObject& object, Lang lang) {
    writeFileAtomically(path, QJsonDocument(object).toJson(QJsonDocument::Indented), lang);
}
