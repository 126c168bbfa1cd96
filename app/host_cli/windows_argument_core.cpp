#include "windows_argument_core.h"

#include <algorithm>

namespace proctyl {

namespace {

// The white space of Unicode's separator categories and the control characters that act as
// such. The splitters only split at spaces and tabs; quoting at the others as well is harmless
// and keeps such arguments readable.
bool isWhiteSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u0085' || c == u'\u00A0' ||
           c == u'\u1680' || (c >= u'\u2000' && c <= u'\u200A') || c == u'\u2028' ||
           c == u'\u2029' || c == u'\u202F' || c == u'\u205F' || c == u'\u3000';
}

}  // namespace

std::u16string quoteWindowsArgument(std::u16string_view argument) {
    const bool plain =
        !argument.empty() && std::none_of(argument.begin(), argument.end(),
                                          [](char16_t c) { return isWhiteSpace(c) || c == u'"'; });
    if (plain) {
        return std::u16string(argument);
    }

    // Backslashes are literal unless a quote follows them: before a quote, and before the closing
    // quote, each is doubled.
    std::u16string quoted(1, u'"');
    std::size_t backslashes = 0;
    for (const char16_t c : argument) {
        if (c == u'\\') {
            ++backslashes;
        } else if (c == u'"') {
            quoted.append(2 * backslashes + 1, u'\\');
            quoted += u'"';
            backslashes = 0;
        } else {
            quoted.append(backslashes, u'\\');
            quoted += c;
            backslashes = 0;
        }
    }
    quoted.append(2 * backslashes, u'\\');
    quoted += u'"';
    return quoted;
}

}  // namespace proctyl
