#pragma once

#include <QCoroTask>
#include <QJsonValue>
#include <QString>
#include <stdexcept>

namespace proctyl {

class MethodChannels;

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

// Calls a method of a native plugin through `channels` and waits for its answer. Without channels
// (none set) the call finds no handler.
QCoro::Task<QJsonValue> invokeMethod(MethodChannels* channels, QString channel, QString method,
                                     QJsonValue arguments = QJsonValue());

}  // namespace proctyl
