#pragma once

#include <QCoroTask>
#include <QUrl>
#include <functional>

#include "state/container.h"

namespace proctyl {

class MethodChannels;

// Asks the URL-opening plugin behind `channels` to hand `url` (a web, mail or folder address) to
// the system's default handler; ends when it has been asked. Errors of the opener (and a missing
// native side) reach the caller.
QCoro::Task<> openUrl(MethodChannels* channels, QUrl url);

// Opens an address with the system's default handler, through the channels of the container;
// ends when the opener has been asked. The opener's own failure reaches the caller.
using OpenUrl = std::function<QCoro::Task<>(QUrl)>;
extern state::Provider<OpenUrl> hostOpenUrlProvider;

}  // namespace proctyl
