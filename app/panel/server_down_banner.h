#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QTime>
#include <optional>

#include "app/host_controller/host_status.h"
#include "app/platform/holder_watch.h"
#include "server_stop_alert.h"

namespace proctyl {

// The banner of a page that shows the server's addresses away from the panel (the projection
// page, a window on a second display): while the server does not answer, it says so in the stop
// alert's words. `shown` is the banner up to now (kind None while hidden), `latest` the read that
// just ended (none when it failed: that says nothing of the server), `localNow` its local time.
ServerStopAlert nextServerDownBanner(const ServerStopAlert& shown,
                                     const std::optional<HostStatus>& latest, QTime localNow);

// The model of ServerDownBanner.qml, created inside it: it follows the status while the banner
// exists.
class ServerDownBannerState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    explicit ServerDownBannerState(QObject* parent = nullptr);

    bool shown() const { return banner_.shown(); }
    QString text() const { return text_; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    void update();

    HolderWatch holders_;
    ServerStopAlert banner_;
    QString text_;
};

}  // namespace proctyl
