#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <optional>

#include "app/platform/holder_watch.h"

namespace proctyl {

// The control panel's state object: created with the panel and kept while the panel is shown
// (new statuses only rebind its views). It runs the commands of the panel, one at a time: none
// starts while another (or the update) runs, wherever that one was started.
class PanelState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // A command of the panel (or the update) is running: the controls that start commands are
    // disabled.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit PanelState(QObject* parent = nullptr);

    bool busy() const { return busy_; }

    // The status card's "Restart exam server" and "Start exam server".
    Q_INVOKABLE void restartServer();
    Q_INVOKABLE void startServer();
    // The start-at-boot switch: the other of "enable" and "disable" than the status says.
    Q_INVOKABLE void switchAutostart();
    // Asks for the stop confirmation; the dialog answers through stopConfirmed().
    Q_INVOKABLE void confirmStop();
    // The confirmation's "Stop exam server": stops the server while the panel is still shown.
    Q_INVOKABLE void stopConfirmed();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void busyChanged();
    // Opens the stop confirmation with these texts, taken once when it opens.
    void stopConfirmationRequested(const QString& title, const QString& body, const QString& keep,
                                   const QString& confirm);

private:
    // Runs one command word of the host tool through the status holder (start, restart, stop,
    // enable, disable).
    void control(const QString& command);
    void controlEnded(std::optional<QString> failure);
    void commandsChanged();

    HolderWatch holders_;
    bool busy_ = false;
};

}  // namespace proctyl
