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
    // A tooltip belongs to where its button stands: when the view around it scrolls, the tooltip
    // goes (the focus may stay), and comes back with the next hover or keyboard focus.
    property bool toolTipDismissed: false
    property Item scroller: null
    Component.onCompleted: {
        for (let item = parent; item; item = item.parent) {
            if (item.contentY !== undefined && item.flicking !== undefined) {
                scroller = item
                break
            }
        }
    }
    Connections {
        target: control.scroller
        function onContentXChanged() { control.toolTipDismissed = true }
        function onContentYChanged() { control.toolTipDismissed = true }
    }
    onHoveredChanged: if (hovered) toolTipDismissed = false
    onActiveFocusChanged: if (activeFocus) toolTipDismissed = false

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

    // Built the first time it is to show: a page has many icon buttons, and a tooltip (a popup)
    // costs more to build than the button.
    TalvirShownOnce {
        id: toolTipSlot
        shown: control.showToolTip && !control.toolTipDismissed
               && (control.hovered || control.visualFocus)
        sourceComponent: TalvirToolTip {
            parent: control
            objectName: control.objectName ? control.objectName + "-tooltip" : ""
            text: control.text
            visible: toolTipSlot.shown
        }
    }
}
