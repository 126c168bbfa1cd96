#include "method_calls.h"

#include <QCoroSignal>
#include <QObject>
#include <QPointer>

#include "proctyl/module.h"

namespace proctyl {

namespace {

// The answer of one call as a signal, so that the call is awaited with QCoro's signal awaiter;
// the embedding always answers later, never inside invoke, so the answer cannot come before
// the wait has begun.
class PendingReply : public QObject {
    Q_OBJECT

signals:
    void answered(proctyl::MethodReply reply);
};

}  // namespace

QCoro::Task<QJsonValue> invokeMethod(MethodChannels* channels, QString channel, QString method,
                                     QJsonValue arguments) {
    MethodReply reply;
    if (channels) {
        PendingReply pending;
        const QPointer<PendingReply> waiting(&pending);
        channels->invoke(channel, method, arguments, [waiting](MethodReply answer) {
            if (waiting)
                emit waiting->answered(std::move(answer));
        });
        reply = co_await qCoro(&pending, &PendingReply::answered);
    }
    switch (reply.kind) {
        case MethodReply::Kind::Success:
            co_return reply.value;
        case MethodReply::Kind::Error:
            throw PlatformError(reply.errorCode, reply.errorMessage);
        case MethodReply::Kind::NoHandler:
            break;
    }
    throw NoHandlerError(
        QStringLiteral("no native handler for %1.%2").arg(channel, method).toStdString());
}

}  // namespace proctyl

#include "method_calls.moc"
