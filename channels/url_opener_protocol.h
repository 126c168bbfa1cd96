// The URL-opening channel as both native sides speak it.
#pragma once

#include <array>

namespace proctyl::url_opener {

inline constexpr const char* kChannel = "talvir/url_opener";

// Arguments {"url": "<address>"}; answers null once the system's handler has been started.
inline constexpr const char* kOpenMethod = "open";
inline constexpr const char* kUrlKey = "url";

// The only schemes opened. The module opens nothing else, and refusing the rest keeps a bad
// address from starting whatever handler the system has for it.
inline constexpr std::array<const char*, 4> kAllowedSchemes{"http", "https", "mailto", "file"};

// Error codes. The arguments are not {"url": <text>}, or the text is no valid URL:
inline constexpr const char* kBadArgumentsError = "bad_arguments";
// The URL's scheme is not one of kAllowedSchemes:
inline constexpr const char* kUnsupportedSchemeError = "unsupported_scheme";
// The system's handler could not be started; the message says why:
inline constexpr const char* kOpenFailedError = "open_failed";

}  // namespace proctyl::url_opener
