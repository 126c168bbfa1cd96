/*
 * Decides whether an address may be opened: it must parse as a URL and its scheme must be on the
 * allowed list; a refusal carries an error code and a message.
 */
#include "url_check.h"

#include <QUrl>
#include <algorithm>

#include "channels/url_opener_protocol.h"

namespace proctyl::url_opener {

std::optional<Refusal> checkUrl(const QString& address) {
    // Strict mode rejects malformed input that the default tolerant mode would try to repair.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid()) {
        return Refusal{kBadArgumentsError,
                       QStringLiteral("Not a valid URL: %1").arg(url.errorString())};
    }
    // QUrl gives the scheme in lower case, however it was written.
    const QString scheme = url.scheme();
    // The comparison is exact, so entries of the list must be lower case to match.
    const bool allowed = std::any_of(kAllowedSchemes.begin(), kAllowedSchemes.end(),
                                     [&scheme](const char* name) { return scheme == name; });
    if (!allowed) {
        return Refusal{
            kUnsupportedSchemeError,
            scheme.isEmpty()
                ? QStringLiteral("The address has no scheme.")
                : QStringLiteral("Addresses of the scheme \"%1\" are not opened.").arg(scheme)};
    }
    return std::nullopt;
}

}  // namespace proctyl::url_opener
