#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>

#include "app/platform/holder_watch.h"
#include "host_branding.h"

class QQmlEngine;
class QJSEngine;

namespace proctyl {

// The branding of the current language for the views, and the address of an asset.
class Branding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(proctyl::HostBranding beta READ beta NOTIFY changed)

public:
    static Branding* create(QQmlEngine* engine, QJSEngine*);

    HostBranding beta() const { return beta_; }
    // The address of an asset path such as "assets/brand/proctyl.png".
    Q_INVOKABLE QUrl assetUrl(const QString& path) const;

signals:
    void changed();

private:
    Branding() = default;
    void refresh();

    HolderWatch holders_;
    HostBranding beta_;
};

}  // namespace proctyl
