import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import TalvirUi

// A sheet that slides up from the bottom edge of the window, with a drag handle; its children
// are its content.
Drawer {
    id: control

    readonly property var tokens: TalvirTheme.components.bottomSheet

    edge: Qt.BottomEdge
    width: parent ? parent.width : 0
    modal: true
    topPadding: tokens.showDragHandle ? 36 : 16
    leftPadding: 24
    rightPadding: 24
    bottomPadding: 24
    font: TalvirTheme.type.bodyMedium.font

    background: Item {
        // Rounded at the two top corners only: a rounded box whose lower corners lie under a
        // square one.
        Rectangle {
            anchors.fill: parent
            radius: control.tokens.topRadius
            color: control.tokens.background
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height / 2
            color: control.tokens.background
        }
        Rectangle {
            objectName: control.objectName ? control.objectName + "-handle" : ""
            visible: control.tokens.showDragHandle
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            width: 32
            height: 4
            radius: 2
            color: control.tokens.dragHandleColor
        }
    }

    T.Overlay.modal: Rectangle {
        color: TalvirTheme.alpha(TalvirTheme.color.scrim, 0.32)
    }
}
