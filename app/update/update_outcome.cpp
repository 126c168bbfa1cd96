/*
 * Takes the step out of a progress file's JSON and tells which steps end an update.
 */
#include "update_outcome.h"

#include "app/json/json_fields.h"

namespace proctyl {

bool isUpdateEndStep(const std::optional<QString>& step) {
    // No step equals none of these.
    return step == u"done" || step == u"rolledBack" || step == u"failed";
}

std::optional<QString> progressStepOf(const std::optional<QJsonObject>& file) {
    if (!file)
        return std::nullopt;
    return json::optionalString(*file, QStringLiteral("state"));
}

}  // namespace proctyl
