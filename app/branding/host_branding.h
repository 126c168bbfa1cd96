#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace proctyl {

class HostL10n;

// The brand texts and logo of the product.
struct HostBranding {
    Q_GADGET
    QML_VALUE_TYPE(hostBranding)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString tagline MEMBER tagline CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(QString logoAsset MEMBER logoAsset CONSTANT)

public:
    QString name;
    QString tagline;
    QString note;
    QString logoAsset;

    bool operator==(const HostBranding&) const = default;
};

// The fixed branding in the language of `l10n`.
HostBranding betaBranding(const HostL10n& l10n);

}  // namespace proctyl
