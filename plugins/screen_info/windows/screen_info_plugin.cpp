/*
 * Serves the displays method: each call enumerates the monitors afresh, so the answer follows
 * changes of the desktop, and other methods are reported as not implemented.
 */
#include "screen_info_plugin.h"

#include <cstring>

#include "channels/screen_info_protocol.h"
#include "displays.h"

namespace {

void HandleCall(const char* method, const char* /*arguments_json*/, ProctylMethodResultRef result,
                void* /*user_data*/) {
    using namespace proctyl::screen_info;
    if (std::strcmp(method, kDisplaysMethod) != 0) {
        ProctylMethodResultNotImplemented(result);
        return;
    }
    // A named string, because the pointer from c_str() must stay valid through the result call.
    const std::string json = proctyl::plugin_json::Write(DisplaysAnswer(DesktopMonitors()));
    ProctylMethodResultSuccess(result, json.c_str());
}

}  // namespace

void ScreenInfoPluginRegisterWithRegistrar(ProctylPluginRegistrarRef registrar) {
    ProctylMessengerSetMethodCallHandler(ProctylPluginRegistrarGetMessenger(registrar),
                                         proctyl::screen_info::kChannel, HandleCall, nullptr);
}
