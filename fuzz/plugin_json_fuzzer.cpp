// The JSON reader of the plugins' Windows sides (channels/windows/plugin_json.h), given any bytes
// as a channel's message: what it reads, written out again, reads back as the same value, and
// writing is then stable.
#include <cstdint>
#include <string>
#include <string_view>

#include "channels/windows/plugin_json.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace json = proctyl::plugin_json;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = json::Parse(text);
    if (!value)
        return 0;
    const std::string written = json::Write(*value);
    const auto again = json::Parse(written);
    if (!again)
        fuzzing::broken("what the writer wrote does not read back");
    if (!(*again == *value))
        fuzzing::broken("what the writer wrote reads back as another value");
    if (json::Write(*again) != written)
        fuzzing::broken("writing is not stable");
    return 0;
}
