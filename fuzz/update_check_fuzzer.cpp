// The update check: the output of "update --check --json" decoded as the bridge does and read as
// the update-check holder does (text that is not JSON is a failed check, JSON that is not an
// object a fault of the data).
#include "app/host_controller/host_update_info.h"
#include "app/json/text_decoding.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = proctyl::decodeUtf8Strictly(fuzzing::bytesOf(data, size));
    if (!text)
        return 0;
    const auto value = proctyl::parseJsonValue(*text);
    if (!value || !value->isObject())
        return 0;
    try {
        proctyl::HostUpdateInfo::fromJson(value->toObject());
    } catch (const proctyl::JsonTypeError&) {
    }
    return 0;
}
