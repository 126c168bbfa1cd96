import QtQuick
import TalvirUi
import Proctyl

// The white bar across the top of the main page with the brand mark; its bottom line lies inside
// its height.
Rectangle {
    id: bar
    objectName: "brand-bar"

    property var branding: Branding.beta

    color: TalvirTheme.color.surface
    implicitHeight: Math.max(40, mark.implicitHeight) + 32

    BrandMark {
        id: mark
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        branding: bar.branding
        size: 40
        showTagline: true
        availableWidth: bar.width - 48
    }

    Rectangle {
        objectName: "brand-bar-line"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: TalvirTheme.color.outlineVariant
    }
}
