// What the projection page shows of an address of the status (projectionAddress), given any bytes
// as the address text: the text itself unchanged for the QR code, a port that is a port, and a
// large address that names the host.
#include <QString>

#include "app/projection/projection_address.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(fuzzing::bytesOf(data, size));
    const proctyl::ProjectionAddress address = proctyl::projectionAddress(text);
    if (address.text != text)
        fuzzing::broken("the QR code's text is not the address");
    if (address.port < -1 || address.port > 65535)
        fuzzing::broken("a port outside 0 to 65535");
    const QString large = address.largeText();
    if (!large.startsWith(address.host) && !large.startsWith(u'[' + address.host + u']'))
        fuzzing::broken("the large address does not start with its host");
    if (address.port >= 0 && !large.endsWith(u':' + QString::number(address.port)))
        fuzzing::broken("the large address does not end in its port");
    return 0;
}
