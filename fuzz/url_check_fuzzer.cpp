// The URL opener's check on Windows (CheckUrl), given any bytes as the address the module sends:
// what it lets through is a URL of an allowed scheme with none of the characters a URL never
// holds, and its parts are pieces of the address as written.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "channels/url_opener_protocol.h"
#include "fuzz_support.h"
#include "url_check.h"

using proctyl::url_opener::CheckedUrl;
using proctyl::url_opener::Refusal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view address(reinterpret_cast<const char*>(data), size);
    const auto checked = proctyl::url_opener::CheckUrl(address);
    if (const auto* refusal = std::get_if<Refusal>(&checked)) {
        const std::string_view code = refusal->code;
        if (code != proctyl::url_opener::kBadArgumentsError &&
            code != proctyl::url_opener::kUnsupportedSchemeError)
            fuzzing::broken("a refusal with a code outside the protocol");
        if (refusal->message.empty())
            fuzzing::broken("a refusal that says nothing");
        return 0;
    }
    const CheckedUrl& url = std::get<CheckedUrl>(checked);
    bool allowed = false;
    for (const char* scheme : proctyl::url_opener::kAllowedSchemes)
        allowed = allowed || url.scheme == scheme;
    if (!allowed)
        fuzzing::broken("an address of another scheme was let through");
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F ||
            std::string_view(" \"<>\\^`{|}").find(c) != std::string_view::npos)
            fuzzing::broken("an address with a character no URL holds was let through");
    }
    if (address.find(url.path) == std::string_view::npos ||
        address.find(url.host) == std::string_view::npos)
        fuzzing::broken("a part that is not a piece of the address");
    if (!url.has_authority && !url.host.empty())
        fuzzing::broken("a host without an authority");
    return 0;
}
