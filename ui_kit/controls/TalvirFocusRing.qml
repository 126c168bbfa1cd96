import QtQuick
import TalvirUi

// The kit's keyboard focus indicator: a primary ring just outside the control's shape. Place it
// in a control's background; it shows while the control has visual (keyboard) focus.
Rectangle {
    property Item control: parent
    property real controlRadius: 8
    property real gap: 2

    anchors.fill: parent
    anchors.margins: -(gap + border.width)
    radius: controlRadius + gap + border.width
    color: "transparent"
    border.width: 2
    border.color: TalvirTheme.color.primary
    visible: control && control.visualFocus === true
}
