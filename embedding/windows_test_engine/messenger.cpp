/*
 * Delivers method calls sent by a test to the handlers that the host's plugins have set, and
 * records the answers. A call arrives as one block of bytes, is split into channel, method and
 * arguments, and goes to the handler stored under its channel. The handler receives a
 * heap-allocated result that carries only the call number, so it can answer during the call or
 * later. Each of the three answer functions writes one log line and deletes the result, so a
 * handler must give exactly one answer and not touch the result afterwards.
 */
#include "messenger.h"

#include <string>

#include "call_log.h"

struct ProctylMethodResult {
    ULONG_PTR call = 0;
};

namespace {

const char* JsonOrNull(const char* json) {
    return json != nullptr ? json : "null";
}

// The next text of the call's data, which ends at a zero byte; empty when the data runs out.
std::string NextText(const char*& next, const char* end) {
    const char* start = next;
    while (next < end && *next != '\0') {
        ++next;
    }
    std::string text(start, next);
    // Steps over the zero byte, but never past the end. The bytes "ab\0c" give "ab", then "c",
    // then an empty text for each further read.
    if (next < end) {
        ++next;
    }
    return text;
}

}  // namespace

void DeliverMethodCall(ProctylEngine& engine, const COPYDATASTRUCT& call) {
    const char* next = static_cast<const char*>(call.lpData);
    const char* const end = next + call.cbData;
    const std::string channel = NextText(next, end);
    const std::string method = NextText(next, end);
    const std::string arguments = NextText(next, end);
    LogCall("MethodCall call=%llu channel=%s method=%s",
            static_cast<unsigned long long>(call.dwData), channel.c_str(), method.c_str());
    const auto found = engine.messenger.handlers.find(channel);
    if (found == engine.messenger.handlers.end()) {
        // Logged as an answer too, so a test waiting for this call number gets a line even though
        // no result object is created.
        LogCall("MethodAnswer call=%llu kind=no_handler",
                static_cast<unsigned long long>(call.dwData));
        return;
    }
    // A copy: the handler may replace or remove itself.
    const MethodCallHandler handler = found->second;
    // Empty arguments become the JSON text null. The text pointers refer to locals of this
    // function, so a handler that answers later must copy what it still needs.
    handler.function(method.c_str(), arguments.empty() ? "null" : arguments.c_str(),
                     new ProctylMethodResult{call.dwData}, handler.user_data);
}

ProctylMessengerRef ProctylPluginRegistrarGetMessenger(ProctylPluginRegistrarRef registrar) {
    LogCall("PluginRegistrarGetMessenger name=%s", registrar->name.c_str());
    return &registrar->engine->messenger;
}

void ProctylMessengerSetMethodCallHandler(ProctylMessengerRef messenger, const char* channel,
                                          ProctylMethodCallHandler handler, void* user_data) {
    LogCall("MessengerSetMethodCallHandler channel=%s handler=%s", channel,
            handler != nullptr ? "set" : "null");
    // A null handler clears the channel; any other replaces the channel's previous handler
    // together with its user data.
    if (handler == nullptr) {
        messenger->handlers.erase(channel);
    } else {
        messenger->handlers[channel] = {handler, user_data};
    }
}

void ProctylMethodResultSuccess(ProctylMethodResultRef result, const char* value_json) {
    LogCall("MethodAnswer call=%llu kind=success value=%s",
            static_cast<unsigned long long>(result->call), JsonOrNull(value_json));
    delete result;
}

void ProctylMethodResultError(ProctylMethodResultRef result, const char* code, const char* message,
                              const char* details_json) {
    // The message is written in hex, so spaces or line breaks in it cannot split the one-line
    // entry.
    LogCall("MethodAnswer call=%llu kind=error code=%s message=%s details=%s",
            static_cast<unsigned long long>(result->call), code,
            HexBytes(message != nullptr ? message : "").c_str(), JsonOrNull(details_json));
    delete result;
}

void ProctylMethodResultNotImplemented(ProctylMethodResultRef result) {
    LogCall("MethodAnswer call=%llu kind=not_implemented",
            static_cast<unsigned long long>(result->call));
    delete result;
}
