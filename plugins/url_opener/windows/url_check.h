#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace proctyl::url_opener {

// The parts of a checked address that opening it needs. Texts are as written (still
// percent-encoded), except the scheme, which is in lower case.
struct CheckedUrl {
    std::string scheme;
    bool has_authority = false;
    std::string host;
    std::string path;
};

struct Refusal {
    const char* code;
    std::string message;
};

// Parses `address` strictly (RFC 3986, letters beyond ASCII allowed as written) and refuses it
// when it is no valid URL or its scheme is not one of the protocol's, with the same codes and
// the same decisions as the plugin's Linux side.
std::variant<CheckedUrl, Refusal> CheckUrl(std::string_view address);

}  // namespace proctyl::url_opener
