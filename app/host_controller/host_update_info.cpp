/*
 * Reads the answer of the update check, in which versions and message may be absent.
 */
#include "host_update_info.h"

#include "app/json/json_fields.h"

namespace proctyl {

HostUpdateInfo HostUpdateInfo::fromJson(const QJsonObject& object) {
    using namespace json;
    HostUpdateInfo info;
    info.current = optionalString(object, QStringLiteral("current"));
    info.latest = optionalString(object, QStringLiteral("latest"));
    // Without this key no update counts as available, even when `latest` is given.
    info.available = optionalBool(object, QStringLiteral("available")).value_or(false);
    info.error = optionalString(object, QStringLiteral("error"));
    return info;
}

}  // namespace proctyl
