#include "window_control_plugin.h"

#include <cstring>

#include "channels/window_control_protocol.h"
#include "channels/windows/plugin_json.h"
#include "full_screen.h"

namespace {

using namespace proctyl::window_control;

// One registration's state. It lives as long as the process: the embedding never says that a
// plugin is gone, and the engine may still call the delegate until its end.
struct WindowControl {
    ProctylPluginRegistrarRef registrar;
    FullScreen full_screen;
};

// The top-level window of the registrar's view as it is now: the plugin may be registered before
// the view exists or is put into the host's window, and is never told when that changes.
HWND TopLevelWindow(ProctylPluginRegistrarRef registrar) {
    ProctylViewRef view = ProctylPluginRegistrarGetView(registrar);
    HWND content = view != nullptr ? ProctylViewGetHWND(view) : nullptr;
    HWND root = content != nullptr ? GetAncestor(content, GA_ROOT) : nullptr;
    // A view not yet in the host's window is its own root, or a child of a message-only window.
    if (root == nullptr || root == content || GetAncestor(root, GA_PARENT) != GetDesktopWindow()) {
        return nullptr;
    }
    return root;
}

void HandleSetFullScreen(WindowControl& control, const char* arguments_json,
                         ProctylMethodResultRef result) {
    const auto arguments = proctyl::plugin_json::Parse(arguments_json);
    const auto* on = arguments ? arguments->Member(kFullScreenKey) : nullptr;
    if (on == nullptr || on->kind != proctyl::plugin_json::Value::Kind::kBool) {
        ProctylMethodResultError(result, kBadArgumentsError,
                                 "Expected {\"fullScreen\": true|false}.", nullptr);
        return;
    }
    HWND window = TopLevelWindow(control.registrar);
    if (window == nullptr) {
        ProctylMethodResultError(result, kNoWindowError, "There is no window yet.", nullptr);
        return;
    }
    control.full_screen.Set(window, on->boolean);
    ProctylMethodResultSuccess(result, nullptr);
}

// The view is a child of the host's window, so Qt's own alert would flash nothing: the taskbar
// button belongs to the top-level window.
void HandleRequestAttention(WindowControl& control, ProctylMethodResultRef result) {
    HWND window = TopLevelWindow(control.registrar);
    if (window == nullptr) {
        ProctylMethodResultError(result, kNoWindowError, "There is no window yet.", nullptr);
        return;
    }
    FLASHWINFO flash = {};
    flash.cbSize = sizeof(flash);
    flash.hwnd = window;
    // Caption and taskbar button, until the window comes to the foreground.
    flash.dwFlags = FLASHW_ALL | FLASHW_TIMERNOFG;
    flash.uCount = 0;
    flash.dwTimeout = 0;
    FlashWindowEx(&flash);
    ProctylMethodResultSuccess(result, nullptr);
}

void HandleCall(const char* method, const char* arguments_json, ProctylMethodResultRef result,
                void* user_data) {
    auto& control = *static_cast<WindowControl*>(user_data);
    if (std::strcmp(method, kEnsureInitializedMethod) == 0) {
        // Nothing to wait for: the window is looked up on each call. The module waits for this
        // before it sets its root, so it must not wait for the window to be shown.
        ProctylMethodResultSuccess(result, nullptr);
    } else if (std::strcmp(method, kSetFullScreenMethod) == 0) {
        HandleSetFullScreen(control, arguments_json, result);
    } else if (std::strcmp(method, kRequestAttentionMethod) == 0) {
        HandleRequestAttention(control, result);
    } else {
        ProctylMethodResultNotImplemented(result);
    }
}

// A DPI change would have the host move the window to the rectangle the system proposes: a full
// screen window stays on its monitor instead.
bool HandleTopLevelMessage(HWND window, UINT message, WPARAM, LPARAM, void* user_data,
                           LRESULT* result) {
    auto& control = *static_cast<WindowControl*>(user_data);
    if (message == WM_DPICHANGED && control.full_screen.IsOn(window)) {
        control.full_screen.Cover(window);
        *result = 0;
        return true;
    }
    if (message == WM_DESTROY) {
        control.full_screen.Forget(window);
    }
    return false;
}

}  // namespace

void WindowControlPluginRegisterWithRegistrar(ProctylPluginRegistrarRef registrar) {
    auto* control = new WindowControl{registrar, {}};
    ProctylMessengerSetMethodCallHandler(ProctylPluginRegistrarGetMessenger(registrar), kChannel,
                                         HandleCall, control);
    ProctylPluginRegistrarRegisterTopLevelWindowProcDelegate(registrar, HandleTopLevelMessage,
                                                             control);
}
