import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// A button that shows only an icon; `text` is its accessible name and its tooltip.
Button {
    id: control

    readonly property var tokens: TalvirTheme.components.iconButton
    property string iconName
    property real iconSize: tokens.iconSize
    property color iconColor: tokens.foreground
    property bool showToolTip: text !== ""

    implicitWidth: tokens.size
    implicitHeight: tokens.size
    padding: 0
    display: AbstractButton.IconOnly
    flat: true
    Accessible.name: text
    // A screen reader's "press" (Qt 6.4 answers it without clicking).
    Accessible.onPressAction: clicked()
    // Enter acts like Space, as on the platform's own buttons.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        TalvirIcon {
            anchors.centerIn: parent
            name: control.iconName
            size: control.iconSize
            color: control.enabled ? control.iconColor
                                   : TalvirTheme.alpha(TalvirTheme.color.onSurface, 0.38)
        }
    }

    background: Rectangle {
        implicitWidth: control.tokens.size
        implicitHeight: control.tokens.size
        radius: control.tokens.radius
        color: "transparent"

        TalvirStateLayer {
            radius: parent.radius
            color: control.iconColor
            hovered: control.hovered
            pressed: control.down
        }
        TalvirFocusRing {
            control: control
            controlRadius: parent.radius
        }
    }

    TalvirToolTip {
        objectName: control.objectName ? control.objectName + "-tooltip" : ""
        text: control.text
        visible: control.showToolTip && (control.hovered || control.visualFocus)
    }
}
