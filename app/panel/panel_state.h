#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <optional>

namespace state {
class Container;
}

namespace proctyl {

// The control panel's state object: created with the panel and kept while the panel is shown
// (new statuses only rebind its views). It runs the commands of the panel, one at a time.
class PanelState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // A command started by `control` is running: the controls that start commands are disabled.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit PanelState(QObject* parent = nullptr);

    bool busy() const { return busy_; }

    // Runs one command word through the status holder (start, restart, stop, enable, disable).
    Q_INVOKABLE void control(const QString& command);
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
    void controlEnded(std::optional<QString> failure);
    void setBusy(bool busy);

    state::Container* container_ = nullptr;
    bool busy_ = false;
};

}  // namespace proctyl
