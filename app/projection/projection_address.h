#pragma once

#include <QString>

namespace proctyl {

// What the projection page shows of one address text.
struct ProjectionAddress {
    QString text;   // unchanged, for the QR code
    QString host;   // an IPv6 address without its brackets
    int port = -1;  // the explicit port, else the scheme's default; -1 when neither is known

    // The large address: host ":" port, an IPv6 host in brackets (the host alone when no port is
    // known).
    QString largeText() const;
};

ProjectionAddress projectionAddress(const QString& text);

}  // namespace proctyl
