#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace proctyl {

// One machine check as the host tool's "doctor --json" reports it.
struct HostCheck {
    Q_GADGET
    QML_VALUE_TYPE(hostCheck)
    Q_PROPERTY(QString level MEMBER level CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QVariant detail READ detailVariant CONSTANT)
    Q_PROPERTY(QVariant fix READ fixVariant CONSTANT)

public:
    QString level = QStringLiteral("info");
    QString title;
    std::optional<QString> detail;
    std::optional<QString> fix;

    // `id` is checked for its type but not kept; any value that is not a string fails the read.
    static HostCheck fromJson(const QJsonObject& object);

    bool operator==(const HostCheck&) const = default;

private:
    QVariant detailVariant() const { return detail ? QVariant(*detail) : QVariant(); }
    QVariant fixVariant() const { return fix ? QVariant(*fix) : QVariant(); }
};

// The checks of one "doctor --json" output, in its order: the object's `checks` array, each
// element an object. A missing `checks` fails the read.
QList<HostCheck> hostChecksFromJson(const QJsonObject& object);

}  // namespace proctyl
