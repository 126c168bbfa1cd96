/*
 * Keeps the calls that plugins have yet to answer and routes each answer to the messenger it came
 * from. openPendingCall stores the reply under a new number, and the three ProctylMethodResult
 * functions build a MethodReply and pass it to answer, which removes the entry and has the
 * messenger deliver it. The table is shared by all messengers, so each entry names its own.
 */
#include "method_result.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "json_text.h"
#include "log.h"
#include "messenger.h"

using proctyl::MethodReply;

namespace proctyl::embedding {
namespace {

struct PendingCall {
    ProctylMessenger* messenger = nullptr;
    std::function<void(MethodReply)> reply;
};

// Used on the UI thread only, like every function of the interface.
std::unordered_map<std::uintptr_t, PendingCall>& pendingCalls() {
    static std::unordered_map<std::uintptr_t, PendingCall> calls;
    return calls;
}

// Taking removes the entry, so a second answer to the same call finds nothing and the reply runs
// no more than once. An unknown or null result ends here in the same way.
std::optional<PendingCall> takePendingCall(ProctylMethodResultRef result) {
    auto& calls = pendingCalls();
    const auto found = calls.find(reinterpret_cast<std::uintptr_t>(result));
    if (found == calls.end()) {
        qCInfo(lcEmbedding) << "ignoring an answer to a call that is answered or gone";
        return std::nullopt;
    }
    PendingCall call = std::move(found->second);
    calls.erase(found);
    return call;
}

// The reply is only queued here, so a plugin that answers inside its handler does not re-enter the
// module.
void answer(ProctylMethodResultRef result, MethodReply reply) {
    if (auto call = takePendingCall(result)) {
        call->messenger->deliver(std::move(call->reply), std::move(reply));
    }
}

}  // namespace

ProctylMethodResultRef openPendingCall(ProctylMessenger* messenger,
                                       std::function<void(MethodReply)> reply) {
    static std::uintptr_t lastId = 0;
    // Counts from 1, so a valid result is never null: the first call gets 1, the next 2.
    const std::uintptr_t id = ++lastId;
    pendingCalls().emplace(id, PendingCall{messenger, std::move(reply)});
    return reinterpret_cast<ProctylMethodResultRef>(id);
}

void dropPendingCalls(ProctylMessenger* messenger) {
    // The calls of other messengers stay in the table.
    std::erase_if(pendingCalls(),
                  [messenger](const auto& entry) { return entry.second.messenger == messenger; });
}

}  // namespace proctyl::embedding

void ProctylMethodResultSuccess(ProctylMethodResultRef result, const char* value_json) {
    MethodReply reply;
    // A null value_json parses as JSON null and so counts as a success with a null value. Text
    // with two values, such as "1,2", is refused like broken JSON.
    if (const auto value = proctyl::embedding::fromJsonText(value_json)) {
        reply.kind = MethodReply::Kind::Success;
        reply.value = *value;
    } else {
        // Passing it on as a success with some stand-in value would hide the plugin's fault.
        reply.kind = MethodReply::Kind::Error;
        reply.errorCode = QStringLiteral("invalid_reply");
        reply.errorMessage = QStringLiteral("The plugin answered with text that is not JSON.");
    }
    proctyl::embedding::answer(result, std::move(reply));
}

void ProctylMethodResultError(ProctylMethodResultRef result, const char* code, const char* message,
                              const char* details_json) {
    MethodReply reply;
    reply.kind = MethodReply::Kind::Error;
    // A null code or message becomes an empty string.
    reply.errorCode = QString::fromUtf8(code);
    reply.errorMessage = QString::fromUtf8(message);
    if (const auto details = proctyl::embedding::fromJsonText(details_json)) {
        reply.errorDetails = *details;
    } else {
        // The error itself is what matters; its details are lost rather than the error.
        qCWarning(lcEmbedding) << "error details of a plugin are not JSON; sent as null";
        reply.errorDetails = QJsonValue(QJsonValue::Null);
    }
    proctyl::embedding::answer(result, std::move(reply));
}

void ProctylMethodResultNotImplemented(ProctylMethodResultRef result) {
    // The default reply is Kind::NoHandler, so the module cannot tell an unknown method from a
    // channel without a handler.
    proctyl::embedding::answer(result, MethodReply{});
}
