#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <functional>

#include "sim_paths.h"
#include "texts.h"

// state.json holds exactly the keys of the status JSON, so writing it sets any status.

// The demo default: an installed, running server of version 1.4.2 on port 8080.
QJsonObject defaultState(const SimPaths& paths);

// The file's bytes as they are, after creating the default when the file is missing. A file
// that a test wrote with missing keys or wrong types is given back unchanged.
QByteArray stateBytes(const SimPaths& paths, Lang lang);

// The state as an object; a SimError when the file holds no JSON object.
QJsonObject readState(const SimPaths& paths, Lang lang);

// Reads, changes and writes the state under the lock. A damaged file is left as it is.
void changeState(const SimPaths& paths, Lang lang, const std::function<void(QJsonObject&)>& change);

// Replaces the state with the demo default.
void resetState(const SimPaths& paths, Lang lang);
