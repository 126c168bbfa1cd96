/*
 * Sends the wanted state as a boolean argument and awaits the answer; null channels end in the
 * absorbed NoHandlerError too, so the task then completes normally.
 */
#include "full_screen.h"

#include <QJsonObject>

#include "app/platform/method_calls.h"
#include "channels/window_control_protocol.h"

namespace proctyl {

QCoro::Task<> setFullScreen(MethodChannels* channels, bool on) {
    const QJsonObject arguments{{QLatin1String(window_control::kFullScreenKey), on}};
    try {
        co_await invokeMethod(channels, QString::fromLatin1(window_control::kChannel),
                              QString::fromLatin1(window_control::kSetFullScreenMethod), arguments);
    } catch (const NoHandlerError&) {
    }
}

}  // namespace proctyl
