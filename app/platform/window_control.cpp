/*
 * Sends calls without arguments to the window-control plugin and waits for each answer. Only
 * NoHandlerError is absorbed, which null channels raise too; a PlatformError still reaches whoever
 * awaits the task.
 */
#include "window_control.h"

#include "channels/window_control_protocol.h"
#include "method_calls.h"

namespace proctyl {

QCoro::Task<> ensureWindowControlReady(MethodChannels* channels) {
    try {
        co_await invokeMethod(channels, QString::fromLatin1(window_control::kChannel),
                              QString::fromLatin1(window_control::kEnsureInitializedMethod));
    } catch (const NoHandlerError&) {
    }
}

QCoro::Task<> requestAttention(MethodChannels* channels) {
    try {
        co_await invokeMethod(channels, QString::fromLatin1(window_control::kChannel),
                              QString::fromLatin1(window_control::kRequestAttentionMethod));
    } catch (const NoHandlerError&) {
    }
}

}  // namespace proctyl
