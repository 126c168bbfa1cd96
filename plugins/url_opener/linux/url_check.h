#pragma once

#include <QString>
#include <optional>

namespace proctyl::url_opener {

struct Refusal {
    const char* code;
    QString message;
};

// Why `address` must not be opened, or nothing when it may be.
std::optional<Refusal> checkUrl(const QString& address);

}  // namespace proctyl::url_opener
