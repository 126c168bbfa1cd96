/*
 * Answers the displays method on the plugin's channel with compact JSON text; registration
 * installs the handler, which keeps no state and so takes no user data.
 */
#include "screen_info_plugin.h"

#include <QJsonDocument>
#include <cstring>

#include "channels/screen_info_protocol.h"
#include "displays.h"

namespace {

void handleCall(const char* method, const char* /*arguments_json*/, ProctylMethodResultRef result,
                void* /*user_data*/) {
    using namespace proctyl::screen_info;
    if (std::strcmp(method, kDisplaysMethod) != 0) {
        ProctylMethodResultNotImplemented(result);
        return;
    }
    // The named byte array keeps the text alive during the result call; with no screens it is
    // "[]".
    const QByteArray json = QJsonDocument(displays()).toJson(QJsonDocument::Compact);
    ProctylMethodResultSuccess(result, json.constData());
}

}  // namespace

void ScreenInfoPluginRegisterWithRegistrar(ProctylPluginRegistrarRef registrar) {
    ProctylMessengerSetMethodCallHandler(ProctylPluginRegistrarGetMessenger(registrar),
                                         proctyl::screen_info::kChannel, handleCall, nullptr);
}
