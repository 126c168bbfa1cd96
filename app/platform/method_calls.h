#pragma once

#include <QCoroTask>
#include <QJsonValue>
#include <QString>
#include <stdexcept>

namespace proctyl {
class MethodChannels;
}

namespace proctyl {

// No native side answers the channel or the method (the plugin is not there). Callers such as
// full screen may ignore it.
class NoHandlerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The native side answered with an error.
class PlatformError : public std::runtime_error {
public:
    PlatformError(QString code, QString message)
        : std::runtime_error((code + QStringLiteral(": ") + message).toStdString()),
          code_(std::move(code)),
          message_(std::move(message)) {}
    const QString& code() const { return code_; }
    const QString& message() const { return message_; }

private:
    QString code_;
    QString message_;
};

// The channels of the engine that runs the module; set once by the module's entry (and by tests).
void setPlatformChannels(MethodChannels* channels);
MethodChannels* platformChannels();

// Calls a method of a native plugin and waits for its answer.
QCoro::Task<QJsonValue> invokeMethod(QString channel, QString method,
                                     QJsonValue arguments = QJsonValue());

}  // namespace proctyl
