#pragma once

#include <QJsonArray>

namespace proctyl::screen_info {

// Every screen the application knows, as the "displays" method answers them.
QJsonArray displays();

}  // namespace proctyl::screen_info
