#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace proctyl {

// The outcome of the update check ("update --check --json").
struct HostUpdateInfo {
    std::optional<QString> current;
    std::optional<QString> latest;
    bool available = false;
    std::optional<QString> error;

    static HostUpdateInfo fromJson(const QJsonObject& object);
    // The tool is not there: nothing available, and no message.
    static HostUpdateInfo toolMissing() { return {}; }
    // The tool's answer was not JSON: nothing available, with the given message.
    static HostUpdateInfo checkFailed(const QString& message) {
        HostUpdateInfo info;
        info.error = message;
        return info;
    }

    bool operator==(const HostUpdateInfo&) const = default;
};

}  // namespace proctyl
