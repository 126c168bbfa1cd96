// The machine checks: the output of "doctor --json" decoded as the bridge does and read as the
// machine-checks holder does.
#include "app/host_controller/host_check.h"
#include "app/json/text_decoding.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = proctyl::decodeUtf8Strictly(fuzzing::bytesOf(data, size));
    if (!text)
        return 0;
    try {
        proctyl::hostChecksFromJson(proctyl::parseJsonObject(*text, "the machine checks"));
    } catch (const proctyl::JsonSyntaxError&) {
    } catch (const proctyl::JsonTypeError&) {
    }
    return 0;
}
