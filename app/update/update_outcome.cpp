/*
 * Picks the state out of the update's status JSON and tells whether it is final.
 */
#include "update_outcome.h"

#include "app/json/json_fields.h"

namespace proctyl {

bool isUpdateEndState(const std::optional<QString>& state) {
    // An empty optional equals none of these.
    return state == u"done" || state == u"rolledBack" || state == u"failed";
}

std::optional<QString> progressStateOf(const std::optional<QJsonObject>& file) {
    if (!file)
        return std::nullopt;
    return json::optionalString(*file, QStringLiteral("state"));
}

}  // namespace proctyl
