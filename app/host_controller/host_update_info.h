#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace proctyl {

// The outcome of the update check ("update --check --json").
struct HostUpdateInfo {
    Q_GADGET
    QML_VALUE_TYPE(hostUpdateInfo)
    Q_PROPERTY(QVariant current READ currentVariant CONSTANT)
    Q_PROPERTY(QVariant latest READ latestVariant CONSTANT)
    Q_PROPERTY(bool available MEMBER available CONSTANT)
    Q_PROPERTY(QVariant error READ errorVariant CONSTANT)

public:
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

private:
    QVariant currentVariant() const { return current ? QVariant(*current) : QVariant(); }
    QVariant latestVariant() const { return latest ? QVariant(*latest) : QVariant(); }
    QVariant errorVariant() const { return error ? QVariant(*error) : QVariant(); }
};

}  // namespace proctyl
