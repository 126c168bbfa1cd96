/*
 * Answers the url_opener channel on Windows by passing an address through a chain of steps: JSON
 * arguments, CheckUrl, ShellTarget, ShellOpen. Each step runs only if the one before accepted the
 * address, and the first refusal becomes the error of the call. Every path answers the result
 * once, and no state is kept between calls.
 */
#include "url_opener_plugin.h"

#include <cstring>

#include "channels/url_opener_protocol.h"
#include "channels/windows/plugin_json.h"
#include "channels/windows/wide_text.h"
#include "folder_path.h"
#include "shell_open.h"
#include "url_check.h"

namespace {

using namespace proctyl::url_opener;

void Fail(ProctylMethodResultRef result, const char* code, const std::string& message) {
    ProctylMethodResultError(result, code, message.c_str(), nullptr);
}

// What the shell is given for a checked address: a web or mail address as it is, a folder
// address as the folder's path (the shell would read escapes beyond ASCII as other letters).
std::variant<std::wstring, std::string> ShellTarget(const std::string& address,
                                                    const CheckedUrl& url) {
    // CheckUrl has lowered the scheme, so "FILE:" takes the folder way too.
    if (url.scheme != "file") {
        // The address came as JSON text, so it is UTF-8.
        return proctyl::plugin_text::WideFromUtf8(address).value_or(std::wstring());
    }
    std::variant<std::wstring, std::string> path = FolderPath(url);
    // When FolderPath refuses, the variant holds its reason instead of a path; the check is
    // skipped and the reason is returned as it is.
    if (const std::wstring* folder = std::get_if<std::wstring>(&path)) {
        if (std::optional<std::string> refusal = CheckFolder(*folder)) {
            return *refusal;
        }
    }
    return path;
}

void HandleOpen(const char* arguments_json, ProctylMethodResultRef result) {
    const auto arguments = proctyl::plugin_json::Parse(arguments_json);
    const auto* url = arguments ? arguments->Member(kUrlKey) : nullptr;
    // Null must be ruled out before kind is read. Arguments that do not parse end here as well.
    if (url == nullptr || url->kind != proctyl::plugin_json::Value::Kind::kString) {
        Fail(result, kBadArgumentsError, "Expected {\"url\": \"<address>\"}.");
        return;
    }
    const std::variant<CheckedUrl, Refusal> checked = CheckUrl(url->text);
    if (const Refusal* refusal = std::get_if<Refusal>(&checked)) {
        // The code comes from CheckUrl, so the caller can tell a malformed address from an
        // unsupported scheme; failures after this point share kOpenFailedError.
        Fail(result, refusal->code, refusal->message);
        return;
    }
    const auto target = ShellTarget(url->text, std::get<CheckedUrl>(checked));
    if (const std::string* refusal = std::get_if<std::string>(&target)) {
        Fail(result, kOpenFailedError, *refusal);
        return;
    }
    // The refusal case has returned above, so the variant holds the wide text and std::get cannot
    // throw.
    if (const std::optional<std::string> failure = ShellOpen(std::get<std::wstring>(target))) {
        Fail(result, kOpenFailedError, *failure);
        return;
    }
    ProctylMethodResultSuccess(result, nullptr);
}

void HandleCall(const char* method, const char* arguments_json, ProctylMethodResultRef result,
                void* /*user_data*/) {
    if (std::strcmp(method, kOpenMethod) != 0) {
        ProctylMethodResultNotImplemented(result);
        return;
    }
    HandleOpen(arguments_json, result);
}

}  // namespace

void UrlOpenerPluginRegisterWithRegistrar(ProctylPluginRegistrarRef registrar) {
    ProctylMessengerSetMethodCallHandler(ProctylPluginRegistrarGetMessenger(registrar), kChannel,
                                         HandleCall, nullptr);
}
