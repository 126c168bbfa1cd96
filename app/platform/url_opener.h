#pragma once

#include <QCoroTask>
#include <QUrl>

namespace proctyl {

// The URL-opening service: a native plugin that hands web, mail and folder addresses to the
// system's default handler.
inline constexpr const char* urlOpenerChannel = "talvir/url_opener";

// Asks the system to open `url`; ends when it has been asked. Errors of the opener (and a missing
// native side) reach the caller.
QCoro::Task<> openUrl(QUrl url);

}  // namespace proctyl
