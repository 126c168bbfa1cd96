import QtQuick
import Proctyl

// A QR code of `data` (the text to encode), black on white with its quiet zone, at the size its
// parent gives it. For assistive technology it is one image named after the address.
QrCodeImage {
    id: view
    objectName: "qr-code"

    Accessible.role: Accessible.Graphic
    Accessible.name: Texts.qrLabel.arg(view.data)
}
