#include "window_control.h"

#include "method_calls.h"

namespace proctyl {

QCoro::Task<> ensureWindowControlReady() {
    try {
        co_await invokeMethod(QString::fromLatin1(windowControlChannel),
                              QStringLiteral("ensureInitialized"));
    } catch (const NoHandlerError&) {
    }
}

}  // namespace proctyl
