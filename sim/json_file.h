#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "texts.h"

// The whole file, or nothing when it does not exist or cannot be read.
std::optional<QByteArray> readFileBytes(const QString& path);

// The file's JSON object; nothing when the file is missing or holds no JSON object.
std::optional<QJsonObject> readJsonObject(const QString& path);

// Replaces the file in one step, so a reader sees the old or the new content, never a part.
void writeFileAtomically(const QString& path, const QByteArray& bytes, Lang lang);
void writeJsonAtomically(const QString& path, const QJsonObject& object, Lang lang);
