#pragma once

#include <QJsonObject>

#include "texts.h"

// The machine checks for the given state: {"checks": [{id, level, title, detail?, fix?}, ...]}.
// The server check follows the state, so a stopped server shows up as a failed check.
QJsonObject doctorReport(const QJsonObject& state, Lang lang);
