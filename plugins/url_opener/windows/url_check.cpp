/*
 * Decides from the text alone whether an address may be opened. CheckUrl scans the whole address
 * for forbidden characters, then cuts it into scheme, authority and path, and compares the scheme
 * with the allowed ones last. That order matters: later checks take percent escapes as already
 * verified, and a malformed address of a foreign scheme is refused as malformed, not as
 * unsupported. ForbiddenCharacter and CheckAuthority return a reason or nothing, and CheckUrl
 * turns the reason into a Refusal.
 */
#include "url_check.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "channels/url_opener_protocol.h"

namespace proctyl::url_opener {

namespace {

// Plain ASCII ranges, unlike std::isalpha: the locale plays no part, and a negative char is simply
// no letter.
bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsBeyondAscii(char c) {
    return static_cast<unsigned char>(c) >= 0x80;
}

bool IsUnreserved(char c) {
    return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool IsSubDelimiter(char c) {
    return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos;
}

// Why a character of the address is never allowed in a URL, or nothing. Percent signs must
// start an escape of two hex digits.
std::optional<std::string> ForbiddenCharacter(std::string_view address) {
    for (size_t i = 0; i < address.size(); ++i) {
        const char c = address[i];
        // Where char is signed, the bytes of letters beyond ASCII are negative and would pass for
        // control characters below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '%') {
            // In "a%4" the '%' is at 1 and the size is 3, so 3 >= 3 refuses it before address[3]
            // is read.
            if (i + 2 >= address.size() || !IsHex(address[i + 1]) || !IsHex(address[i + 2])) {
                return "a '%' that starts no escape of two hex digits";
            }
            i += 2;
        } else if (byte < 0x20 || byte == 0x7F) {
            return "a control character";
        } else if (std::string_view(" \"<>\\^`{|}").find(c) != std::string_view::npos) {
            return std::string("the character '") + c + "'";
        }
    }
    return std::nullopt;
}

bool IsScheme(std::string_view text) {
    return !text.empty() && IsAlpha(text.front()) &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return IsAlpha(c) || IsDigit(c) || c == '+' || c == '-' || c == '.';
           });
}

bool IsPort(std::string_view text) {
    // CheckAuthority passes an empty text both for no port and for a bare colon, as in "host:";
    // both are accepted.
    if (text.empty()) {
        return true;
    }
    unsigned port = 0;
    // For an unsigned number from_chars takes no sign or space and reports overflow as an error.
    // "80a" stops at the 'a', so end falls short; "65536" parses but is over the limit.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && end == text.data() + text.size() && port <= 65535;
}

bool IsUserInfo(std::string_view text) {
    // A lone '%' is enough here because ForbiddenCharacter has already seen the two digits after
    // it.
    return std::all_of(text.begin(), text.end(), [](char c) {
        return IsUnreserved(c) || IsSubDelimiter(c) || c == ':' || c == '%' || IsBeyondAscii(c);
    });
}

// An address in brackets: IPv6 (not checked group by group) or the "v" form for future kinds.
bool IsIpLiteral(std::string_view text) {
    if (text.size() >= 3 && (text.front() == 'v' || text.front() == 'V')) {
        const size_t dot = text.find('.');
        // The shortest text to pass is like "v1.x": dot > 1 asks for a hex digit after the 'v',
        // and dot + 1 < size for a character after the dot.
        return dot != std::string_view::npos && dot > 1 && dot + 1 < text.size() &&
               std::all_of(text.begin() + 1, text.begin() + dot, IsHex) &&
               std::all_of(text.begin() + dot + 1, text.end(),
                           [](char c) { return IsUnreserved(c) || IsSubDelimiter(c) || c == ':'; });
    }
    return text.find(':') != std::string_view::npos &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return IsHex(c) || c == ':' || c == '.'; });
}

// A host name: dot-separated labels of letters, digits, '-' and '_' (a trailing dot allowed),
// no label starting or ending with '-'.
bool IsHostName(std::string_view text) {
    if (text.empty()) {
        return true;
    }
    // Just one dot is dropped: "a.." becomes "a.", whose last label is empty and fails below.
    if (text.back() == '.') {
        text.remove_suffix(1);
    }
    size_t start = 0;
    while (true) {
        // With no further dot, npos becomes the size, so the last label runs to the end. "a.b"
        // gives "a" with dot 1, then "b" from 2 with dot 3, which ends the loop.
        const size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view label = text.substr(start, dot - start);
        const bool good =
            !label.empty() && label.front() != '-' && label.back() != '-' &&
            std::all_of(label.begin(), label.end(), [](char c) {
                return IsAlpha(c) || IsDigit(c) || c == '-' || c == '_' || IsBeyondAscii(c);
            });
        if (!good) {
            return false;
        }
        if (dot == text.size()) {
            return true;
        }
        start = dot + 1;
    }
}

// Why the authority ([user info@]host[:port]) is not valid, or nothing; sets the host.
std::optional<std::string> CheckAuthority(std::string_view authority, std::string& host) {
    // User info goes first because it may hold a ':' itself: "a:b@h:80" has the port 80, not
    // "b@h:80".
    const size_t at = authority.find('@');
    if (at != std::string_view::npos) {
        if (authority.find('@', at + 1) != std::string_view::npos ||
            !IsUserInfo(authority.substr(0, at))) {
            return "invalid user name";
        }
        authority.remove_prefix(at + 1);
    }
    std::string_view port;
    // Brackets are handled before any search for a port, since the address in them has colons of
    // its own. "[::1]:80" gives the host "[::1]", brackets kept, and the port "80".
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos || !IsIpLiteral(authority.substr(1, close - 1))) {
            return "invalid address in brackets";
        }
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') {
            return "invalid text after the address in brackets";
        }
        port = rest.empty() ? rest : rest.substr(1);
        authority = authority.substr(0, close + 1);
    } else {
        const size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            port = authority.substr(colon + 1);
            authority = authority.substr(0, colon);
        }
        if (!IsHostName(authority)) {
            return "invalid host name";
        }
    }
    if (!IsPort(port)) {
        return "invalid port or port number out of range";
    }
    // Set only when all parts have passed, so a refusal leaves the caller's host untouched. User
    // info and port are checked but not handed on.
    host = std::string(authority);
    return std::nullopt;
}

Refusal Invalid(const std::string& reason) {
    return {kBadArgumentsError, "Not a valid URL: " + reason + "."};
}

}  // namespace

std::variant<CheckedUrl, Refusal> CheckUrl(std::string_view address) {
    if (address.empty()) {
        return Invalid("the address is empty");
    }
    if (const std::optional<std::string> forbidden = ForbiddenCharacter(address)) {
        return Invalid(*forbidden + " is not permitted");
    }
    CheckedUrl url;
    std::string_view rest = address;
    const size_t colon = address.find(':');
    const size_t first_delimiter = address.find_first_of("/?#");
    // A ':' after a delimiter is no scheme's: "a/b:c" has none. Without a delimiter
    // first_delimiter is npos, which is above every position.
    if (colon != std::string_view::npos && colon < first_delimiter) {
        if (!IsScheme(address.substr(0, colon))) {
            return Invalid("no scheme, and a ':' before any '/'");
        }
        url.scheme = std::string(address.substr(0, colon));
        std::transform(url.scheme.begin(), url.scheme.end(), url.scheme.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
        rest.remove_prefix(colon + 1);
    }
    // Query and fragment end here: the character scan has covered them, and CheckedUrl does not
    // carry them.
    const std::string_view hierarchy = rest.substr(0, rest.find_first_of("?#"));
    std::string_view path = hierarchy;
    if (hierarchy.starts_with("//")) {
        // In "//h/p" the next '/' is at 3, so the authority is "h" and the path "/p". With no such
        // '/', npos - 2 still reaches past the end, substr stops there, and the path is empty.
        const std::string_view authority = hierarchy.substr(2, hierarchy.find('/', 2) - 2);
        if (const std::optional<std::string> why = CheckAuthority(authority, url.host)) {
            return Invalid(*why);
        }
        url.has_authority = true;
        path = hierarchy.substr(2 + authority.size());
    }
    url.path = std::string(path);

    // Empty can only mean that no scheme was found, because IsScheme refuses an empty one.
    if (url.scheme.empty()) {
        return Refusal{kUnsupportedSchemeError, "The address has no scheme."};
    }
    const bool allowed = std::any_of(kAllowedSchemes.begin(), kAllowedSchemes.end(),
                                     [&url](const char* name) { return url.scheme == name; });
    if (!allowed) {
        return Refusal{kUnsupportedSchemeError,
                       "Addresses of the scheme \"" + url.scheme + "\" are not opened."};
    }
    return url;
}

}  // namespace proctyl::url_opener
