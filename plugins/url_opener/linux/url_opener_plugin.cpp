/*
 * Handles the open method in a fixed order: read the address from the JSON arguments, check it,
 * then start xdg-open. The first step that fails answers with an error and ends the call.
 */
#include "url_opener_plugin.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>

#include "channels/url_opener_protocol.h"
#include "url_check.h"
#include "xdg_open.h"

namespace {

using namespace proctyl::url_opener;

void fail(ProctylMethodResultRef result, const char* code, const QString& message) {
    ProctylMethodResultError(result, code, message.toUtf8().constData(), nullptr);
}

void handleCall(const char* method, const char* arguments_json, ProctylMethodResultRef result,
                void* /*user_data*/) {
    if (std::strcmp(method, kOpenMethod) != 0) {
        ProctylMethodResultNotImplemented(result);
        return;
    }
    // Malformed JSON, a missing key and a value of another type all end as a non-string here, so
    // one test covers them.
    const QJsonValue url =
        QJsonDocument::fromJson(arguments_json).object().value(QLatin1String(kUrlKey));
    if (!url.isString()) {
        fail(result, kBadArgumentsError, QStringLiteral("Expected {\"url\": \"<address>\"}."));
        return;
    }
    const QString address = url.toString();
    // Must come before startXdgOpen, which relies on the address starting with its scheme.
    if (const auto refusal = checkUrl(address)) {
        fail(result, refusal->code, refusal->message);
        return;
    }
    if (const auto failure = startXdgOpen(address)) {
        fail(result, kOpenFailedError, *failure);
        return;
    }
    // Means that xdg-open was started, not that it opened the address.
    ProctylMethodResultSuccess(result, nullptr);
}

}  // namespace

void UrlOpenerPluginRegisterWithRegistrar(ProctylPluginRegistrarRef registrar) {
    ProctylMessengerSetMethodCallHandler(ProctylPluginRegistrarGetMessenger(registrar), kChannel,
                                         handleCall, nullptr);
}
