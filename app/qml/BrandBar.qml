import QtQuick
import TalvirUi
import Proctyl

// The white bar across the top of the main page with the brand mark, and at its end a chip when
// the server is a simulated one for practice; its bottom line lies inside its height.
Rectangle {
    id: bar
    objectName: "brand-bar"

    property var branding: Branding.beta
    // The chip's text; empty for a real server, and then there is no chip.
    property string practiceChip

    color: TalvirTheme.color.surface
    implicitHeight: Math.max(40, mark.implicitHeight, chip.visible ? chip.implicitHeight : 0) + 32

    BrandMark {
        id: mark
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        branding: bar.branding
        size: 40
        showTagline: true
        availableWidth: bar.width - 48 - (chip.visible ? chip.width + 16 : 0)
    }

    Rectangle {
        id: chip
        objectName: "brand-practice"
        readonly property var colors: TalvirTheme.palette.tone(TalvirTone.Warning)
        visible: bar.practiceChip !== ""
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: label.implicitWidth + 24
        implicitHeight: Math.max(32, label.implicitHeight + 8)
        // At most half the bar: the brand mark keeps the rest.
        width: Math.min(implicitWidth, Math.max(0, (bar.width - 64) / 2))
        height: implicitHeight
        radius: TalvirTheme.shape.small
        color: colors.background
        border.width: 1
        border.color: colors.border

        TalvirText {
            id: label
            objectName: "brand-practice-text"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 24)
            text: bar.practiceChip
            textStyle: TalvirTheme.type.labelLarge.withColor(chip.colors.foreground)
            elide: Text.ElideRight
        }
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
