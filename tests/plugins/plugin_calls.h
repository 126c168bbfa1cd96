#pragma once

#include <QJsonValue>
#include <QtTest>
#include <memory>
#include <optional>

#include "embedding/test_support.h"

namespace proctyl::test {

// Calls a plugin the way the module does, through the test module's channels, and waits for the
// answer. A call left unanswered comes back as the error "no_answer".
inline MethodReply callPlugin(const char* channel, const char* method,
                              const QJsonValue& arguments = {}) {
    auto reply = std::make_shared<std::optional<MethodReply>>();
    testModuleHost()->channels().invoke(
        QString::fromUtf8(channel), QString::fromUtf8(method), arguments,
        [reply](MethodReply answer) { *reply = std::move(answer); });
    if (!QTest::qWaitFor([&reply] { return reply->has_value(); })) {
        MethodReply none;
        none.kind = MethodReply::Kind::Error;
        none.errorCode = QStringLiteral("no_answer");
        return none;
    }
    return **reply;
}

inline bool answeredNull(const MethodReply& reply) {
    return reply.kind == MethodReply::Kind::Success && reply.value.isNull();
}

inline QString describe(const MethodReply& reply) {
    switch (reply.kind) {
        case MethodReply::Kind::Success:
            return QStringLiteral("success");
        case MethodReply::Kind::NoHandler:
            return QStringLiteral("no handler");
        case MethodReply::Kind::Error:
            break;
    }
    return QStringLiteral("error %1: %2").arg(reply.errorCode, reply.errorMessage);
}

}  // namespace proctyl::test
