// The status: the tool's output decoded as the bridge does (strict UTF-8) and read as the status
// holder does (one JSON object, then its fields).
#include "app/host_controller/host_status.h"
#include "app/json/text_decoding.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = proctyl::decodeUtf8Strictly(fuzzing::bytesOf(data, size));
    if (!text)
        return 0;  // the bridge fails the run with CliOutputEncodingError
    fuzzing::checkAgainstPlainParser(*text);
    try {
        proctyl::HostStatus::fromJson(proctyl::parseJsonObject(*text, "the status"));
    } catch (const proctyl::JsonSyntaxError&) {
    } catch (const proctyl::JsonTypeError&) {
    }
    return 0;
}
