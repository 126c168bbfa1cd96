// The strict UTF-8 decoding of the tool's output and files, and the code-page decoding of the
// elevated run's output.
#include "app/json/text_decoding.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzing::bytesOf(data, size);
    proctyl::decodeSystemCodePage(bytes);
    const auto text = proctyl::decodeUtf8Strictly(bytes);
    if (!text)
        return 0;
    // Strict means nothing was dropped or replaced: the text encodes back to the very bytes. Only
    // a byte-order mark at the start is dropped, as Qt's decoder does by default.
    const QByteArray back = text->toUtf8();
    const QByteArray mark("\xef\xbb\xbf");
    if (back != bytes && !(bytes.startsWith(mark) && back == bytes.mid(mark.size())))
        fuzzing::broken("accepted bytes do not come back from the text");
    return 0;
}
