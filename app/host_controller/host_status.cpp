/*
 * Builds a HostStatus from the tool's JSON object, one key at a time. Fields that must have a
 * value get their fallback through value_or; the others keep the optional as it was read.
 */
#include "host_status.h"

#include "app/json/json_fields.h"

namespace proctyl {

HostStatus HostStatus::fromJson(const QJsonObject& object) {
    using namespace json;
    // Filled locally, so a throw at a later key leaves the caller no half-read status.
    HostStatus status;
    status.installed = optionalBool(object, QStringLiteral("installed")).value_or(false);
    status.running = optionalBool(object, QStringLiteral("running")).value_or(false);
    status.responding = optionalBool(object, QStringLiteral("responding")).value_or(false);
    status.autostart = optionalBool(object, QStringLiteral("autostart")).value_or(false);
    status.version = optionalString(object, QStringLiteral("version"));
    status.build = optionalString(object, QStringLiteral("build"));
    status.cliVersion = optionalString(object, QStringLiteral("cliVersion")).value_or(QString());
    // The fallbacks here repeat the member defaults in the struct, so an empty object gives a
    // status equal to HostStatus{}; change both together.
    status.port = optionalInteger(object, QStringLiteral("port")).value_or(8080);
    // The tool sends strings only; anything else in the list is a fault of the data like any
    // other value of the wrong type.
    status.urls = optionalStringList(object, QStringLiteral("urls")).value_or(QStringList());
    status.logDir = optionalString(object, QStringLiteral("logDir")).value_or(QString());
    // No fallback: {"rootExists": false} holds false, {} holds no value.
    status.rootExists = optionalBool(object, QStringLiteral("rootExists"));
    status.diskFreeBytes = optionalInteger(object, QStringLiteral("diskFreeBytes"));
    status.simulated = optionalBool(object, QStringLiteral("simulated")).value_or(false);
    return status;
}

}  // namespace proctyl
