#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace proctyl {

// One machine check as the host tool's "doctor --json" reports it.
struct HostCheck {
    QString level = QStringLiteral("info");
    QString title;
    std::optional<QString> detail;
    std::optional<QString> fix;

    // `id` is checked for its type but not kept; any value that is not a string fails the read.
    static HostCheck fromJson(const QJsonObject& object);

    bool operator==(const HostCheck&) const = default;
};

// The checks of one "doctor --json" output, in its order: the object's `checks` array, each
// element an object. A missing `checks` fails the read.
QList<HostCheck> hostChecksFromJson(const QJsonObject& object);

}  // namespace proctyl
