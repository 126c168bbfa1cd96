#include "window_control_plugin.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWindow>
#include <cstring>

#include "channels/window_control_protocol.h"
#include "full_screen.h"

namespace {

using namespace proctyl::window_control;

// The top-level window of the registrar's view as it is now: the plugin may be registered before
// the view exists, and is never told when it changes.
QWindow* topLevelWindow(ProctylPluginRegistrarRef registrar) {
    ProctylViewRef view = ProctylPluginRegistrarGetView(registrar);
    return view != nullptr ? static_cast<QWindow*>(ProctylViewGetToolkitWindow(view)) : nullptr;
}

void handleSetFullScreen(ProctylPluginRegistrarRef registrar, const char* arguments_json,
                         ProctylMethodResultRef result) {
    const QJsonValue on =
        QJsonDocument::fromJson(arguments_json).object().value(QLatin1String(kFullScreenKey));
    if (!on.isBool()) {
        ProctylMethodResultError(result, kBadArgumentsError,
                                 "Expected {\"fullScreen\": true|false}.", nullptr);
        return;
    }
    QWindow* window = topLevelWindow(registrar);
    if (window == nullptr) {
        ProctylMethodResultError(result, kNoWindowError, "There is no window yet.", nullptr);
        return;
    }
    setFullScreen(*window, on.toBool());
    ProctylMethodResultSuccess(result, nullptr);
}

void handleRequestAttention(ProctylPluginRegistrarRef registrar, ProctylMethodResultRef result) {
    QWindow* window = topLevelWindow(registrar);
    if (window == nullptr) {
        ProctylMethodResultError(result, kNoWindowError, "There is no window yet.", nullptr);
        return;
    }
    // Until the person activates the window: the window manager gets the urgency hint.
    window->alert(0);
    ProctylMethodResultSuccess(result, nullptr);
}

void handleCall(const char* method, const char* arguments_json, ProctylMethodResultRef result,
                void* user_data) {
    if (std::strcmp(method, kEnsureInitializedMethod) == 0) {
        // Nothing to wait for: the window is looked up on each call. The module waits for this
        // before it sets its root, so it must not wait for the window to be shown.
        ProctylMethodResultSuccess(result, nullptr);
    } else if (std::strcmp(method, kSetFullScreenMethod) == 0) {
        handleSetFullScreen(static_cast<ProctylPluginRegistrarRef>(user_data), arguments_json,
                            result);
    } else if (std::strcmp(method, kRequestAttentionMethod) == 0) {
        handleRequestAttention(static_cast<ProctylPluginRegistrarRef>(user_data), result);
    } else {
        ProctylMethodResultNotImplemented(result);
    }
}

}  // namespace

void WindowControlPluginRegisterWithRegistrar(ProctylPluginRegistrarRef registrar) {
    ProctylMessengerSetMethodCallHandler(ProctylPluginRegistrarGetMessenger(registrar), kChannel,
                                         handleCall, registrar);
}
