#include "progress_file.h"

#include "app/json/json_text.h"
#include "app/json/text_decoding.h"
#include "app/platform/local_file.h"
#include "app/platform/off_ui_thread.h"
#include "cli_paths.h"

namespace proctyl {

std::optional<QJsonObject> readProgressFile(const QString& path) {
    const auto bytes = readSmallLocalFile(path, maxProgressFileBytes);
    if (!bytes)
        return std::nullopt;
    const auto text = decodeUtf8Strictly(*bytes);
    if (!text)
        return std::nullopt;
    const auto value = parseJsonValue(*text);
    if (!value)
        return std::nullopt;  // missing or half written: the caller keeps waiting
    if (!value->isObject())
        throw JsonTypeError("update-status.json is not a JSON object");
    return value->toObject();
}

QCoro::Task<std::optional<QJsonObject>> readProgressFileFor(QString logDir) {
    const std::optional<QString> path = updateStatusPathFor(logDir, nativePathStyle());
    if (!path)
        co_return std::nullopt;
    // A pipe, a device or a file on a slow disk there must not hold the window. The work is named:
    // g++ 12 destroys a temporary made inside co_await twice.
    std::function<std::optional<QJsonObject>()> read = [file = *path] {
        return readProgressFile(file);
    };
    co_return co_await runOffUiThread(std::move(read));
}

}  // namespace proctyl
