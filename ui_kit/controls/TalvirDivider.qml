import QtQuick
import TalvirUi

// A horizontal line in the neutral line colour.
Item {
    readonly property var tokens: TalvirTheme.components.divider

    implicitHeight: tokens.space
    implicitWidth: 1

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: parent.tokens.thickness
        color: parent.tokens.color
    }
}
