#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace proctyl {

// Where a long address may wrap: after a "/" (not between the two of "//") and before the ":"
// of a port, never inside a host's bracketed IPv6 address. The text shown gets an invisible
// break opportunity (U+200B) at each such place, and a word joiner (U+2060) after the port's ":",
// so the line breaks there and not inside the port, and within a name (at a hyphen first) only
// when those places are not enough.
QString withAddressBreaks(const QString& address);
// The address again, without the break opportunities: what is copied.
QString withoutAddressBreaks(const QString& text);

// The address as the address row's view shows it.
class AddressWrapping : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString breakable(const QString& address) const {
        return withAddressBreaks(address);
    }
};

}  // namespace proctyl
