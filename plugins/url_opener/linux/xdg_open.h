#pragma once

#include <QString>
#include <optional>

namespace proctyl::url_opener {

// Starts `xdg-open <address>` from PATH, detached and without a shell. Nothing once it has
// started; otherwise why it could not be.
std::optional<QString> startXdgOpen(const QString& address);

}  // namespace proctyl::url_opener
