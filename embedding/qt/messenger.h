#pragma once

#include <QHash>
#include <QObject>
#include <functional>

#include "proctyl/embedding.h"
#include "proctyl/module.h"

// The method channels between the module and the native plugins of one engine.
struct ProctylMessenger final : QObject, proctyl::MethodChannels {
    ~ProctylMessenger() override;

    void setHandler(const QString& channel, ProctylMethodCallHandler handler, void* userData);

    void invoke(const QString& channel, const QString& method, const QJsonValue& arguments,
                std::function<void(proctyl::MethodReply)> reply) override;

    // Hands `answer` to `reply` from the event loop, never inside the caller.
    void deliver(std::function<void(proctyl::MethodReply)> reply, proctyl::MethodReply answer);

private:
    struct Handler {
        ProctylMethodCallHandler function = nullptr;
        void* userData = nullptr;
    };

    void dispatch(const QString& channel, const QByteArray& method, const QByteArray& arguments,
                  std::function<void(proctyl::MethodReply)> reply);

    QHash<QString, Handler> handlers_;
};
