#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "proctyl/module.h"

namespace address_testing {

// The window-control side as tests see it: records every call and answers it later, as the
// embedding does. Without a handler it answers "no handler"; with `window` set it also puts that
// window into full screen and out of it.
class RecordingWindowControl final : public proctyl::MethodChannels {
public:
    bool handlerPresent = true;
    // The error code answered to setFullScreen with this value, or empty for success.
    QString failEnter;
    QString failLeave;
    std::function<void(QWindow&, bool)> applyTo;
    QPointer<QWindow> window;
    QStringList calls;
    QList<bool> fullScreenRequests;
    int unanswered = 0;

    // Every projection asked to enter and to leave full screen, and every call has its answer.
    bool settled() const {
        return unanswered == 0 &&
               calls.count(QStringLiteral("talvir/window_control.setFullScreen")) % 2 == 0;
    }

    void invoke(const QString& channel, const QString& method, const QJsonValue& arguments,
                std::function<void(proctyl::MethodReply)> reply) override {
        calls << channel + u'.' + method;
        proctyl::MethodReply answer;
        answer.kind = proctyl::MethodReply::Kind::NoHandler;
        if (handlerPresent && channel == u"talvir/window_control" && method == u"setFullScreen") {
            const bool on = arguments.toObject().value(QStringLiteral("fullScreen")).toBool();
            fullScreenRequests << on;
            const QString failure = on ? failEnter : failLeave;
            answer.kind = failure.isEmpty() ? proctyl::MethodReply::Kind::Success
                                            : proctyl::MethodReply::Kind::Error;
            answer.errorCode = failure;
            answer.errorMessage = QStringLiteral("refused");
            if (failure.isEmpty() && window && applyTo)
                applyTo(*window, on);
        }
        ++unanswered;
        QTimer::singleShot(0, [this, reply, answer] {
            --unanswered;
            reply(answer);
        });
    }
};

}  // namespace address_testing
