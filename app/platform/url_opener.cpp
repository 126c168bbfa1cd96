/*
 * Turns a URL into a plugin method call, and provides that call as a function already bound to the
 * container's channels.
 */
#include "url_opener.h"

#include <QJsonObject>

#include "channels/url_opener_protocol.h"
#include "method_calls.h"
#include "platform_holders.h"

namespace proctyl {

QCoro::Task<> openUrl(MethodChannels* channels, QUrl url) {
    // Full encoding sends the address as plain ASCII, a space as %20 for example.
    const QJsonObject arguments{
        {QLatin1String(url_opener::kUrlKey), url.toString(QUrl::FullyEncoded)}};
    co_await invokeMethod(channels, QString::fromLatin1(url_opener::kChannel),
                          QString::fromLatin1(url_opener::kOpenMethod), arguments);
}

state::Provider<OpenUrl> hostOpenUrlProvider("hostOpenUrlProvider", [](state::Ref ref) -> OpenUrl {
    MethodChannels* channels = ref.watch(platformChannelsProvider);
    // The function keeps the pointer read above, so a copy already handed out does not follow a
    // later change of channels.
    return [channels](QUrl url) { return openUrl(channels, std::move(url)); };
});

}  // namespace proctyl
