#include "method_calls.h"

#include <coroutine>
#include <optional>

#include "proctyl/module.h"

namespace proctyl {

namespace {

MethodChannels*& channelsSlot() {
    static MethodChannels* channels = nullptr;
    return channels;
}

struct ReplyAwaiter {
    MethodChannels* channels;
    QString channel;
    QString method;
    QJsonValue arguments;
    std::optional<MethodReply> reply;

    bool await_ready() const noexcept { return channels == nullptr; }
    void await_suspend(std::coroutine_handle<> handle) {
        // The embedding always answers later, never inside invoke, so resuming here is safe.
        channels->invoke(channel, method, arguments, [this, handle](MethodReply answer) {
            reply = std::move(answer);
            handle.resume();
        });
    }
    MethodReply await_resume() { return reply ? std::move(*reply) : MethodReply{}; }
};

}  // namespace

void setPlatformChannels(MethodChannels* channels) { channelsSlot() = channels; }

MethodChannels* platformChannels() { return channelsSlot(); }

QCoro::Task<QJsonValue> invokeMethod(QString channel, QString method, QJsonValue arguments) {
    // A named awaiter: g++ 12 destroys a braced temporary inside co_await twice.
    ReplyAwaiter awaiter{platformChannels(), channel, method, arguments, std::nullopt};
    const MethodReply reply = co_await awaiter;
    switch (reply.kind) {
        case MethodReply::Kind::Success: co_return reply.value;
        case MethodReply::Kind::Error: throw PlatformError(reply.errorCode, reply.errorMessage);
        case MethodReply::Kind::NoHandler: break;
    }
    throw NoHandlerError(QStringLiteral("no native handler for %1.%2").arg(channel, method).toStdString());
}

}  // namespace proctyl
