/*
 * Carries the module's method calls to the handlers registered per channel, and the answers back.
 * invoke turns the arguments into JSON text and queues dispatch, which opens a pending call and
 * runs the handler; the answer returns through deliver. Both steps are queued on the messenger
 * itself, so Qt discards those still waiting when it is destroyed.
 */
#include "messenger.h"

#include "json_text.h"
#include "method_result.h"

using proctyl::MethodReply;

ProctylMessenger::~ProctylMessenger() {
    proctyl::embedding::dropPendingCalls(this);
}

void ProctylMessenger::setHandler(const QString& channel, ProctylMethodCallHandler handler,
                                  void* userData) {
    // A null handler unregisters the channel; another one replaces the handler before it, as a
    // channel holds one at most.
    if (handler == nullptr) {
        handlers_.remove(channel);
    } else {
        handlers_.insert(channel, Handler{handler, userData});
    }
}

void ProctylMessenger::invoke(const QString& channel, const QString& method,
                              const QJsonValue& arguments, std::function<void(MethodReply)> reply) {
    // The handler is looked up from the event loop: the host registers its plugins after the
    // module's entry has run, and calls the module makes from its entry must find them.
    QMetaObject::invokeMethod(
        this,
        [this, channel, method = method.toUtf8(), json = proctyl::embedding::toJsonText(arguments),
         reply = std::move(reply)]() mutable { dispatch(channel, method, json, std::move(reply)); },
        Qt::QueuedConnection);
}

void ProctylMessenger::dispatch(const QString& channel, const QByteArray& method,
                                const QByteArray& arguments,
                                std::function<void(MethodReply)> reply) {
    const auto found = handlers_.constFind(channel);
    if (found == handlers_.constEnd()) {
        // A default MethodReply has Kind::NoHandler, which is what a channel without a handler
        // answers.
        deliver(std::move(reply), MethodReply{});
        return;
    }
    // A copy: the handler may replace or remove itself.
    const Handler handler = *found;
    // Opened before the handler runs, so that the handler can answer at once or keep the result
    // for later. The method and argument texts belong to the queued call and are gone soon after
    // the handler returns.
    ProctylMethodResultRef result = proctyl::embedding::openPendingCall(this, std::move(reply));
    handler.function(method.constData(), arguments.constData(), result, handler.userData);
}

void ProctylMessenger::deliver(std::function<void(MethodReply)> reply, MethodReply answer) {
    QMetaObject::invokeMethod(
        this,
        [reply = std::move(reply), answer = std::move(answer)]() mutable {
            reply(std::move(answer));
        },
        Qt::QueuedConnection);
}

void ProctylMessengerSetMethodCallHandler(ProctylMessengerRef messenger, const char* channel,
                                          ProctylMethodCallHandler handler, void* user_data) {
    if (messenger == nullptr || channel == nullptr) {
        return;
    }
    messenger->setHandler(QString::fromUtf8(channel), handler, user_data);
}
